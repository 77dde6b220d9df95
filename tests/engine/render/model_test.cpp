/*
 * Checks how model YAML becomes a mesh, mostly without a scene. Build parses a model and a palette
 * and fills a Mesh, and the tests then judge the bare vertices and indices, by enclosed volume or
 * by the colour of the first vertex. Models that refer to other models are first added as content
 * under models/. Broken models are recognised by the ContentError that escapes from Build. The
 * bone test loads a scene instead, because the parts have to follow moving objects.
 */
#include <gmock/gmock.h>

#include "engine/render/model/mesh_builder.h"
#include "engine/render/model_renderer.h"
#include "engine/resources/content_node.h"
#include "support/game_test.h"

namespace {

class ModelTest : public GameTest {
protected:
    // A ContentError from parsing or from building passes straight through to the caller, which
    // the test of bad models relies on.
    static std::unique_ptr<Mesh> Build(const std::string& yaml, const std::string& palette = "{}") {
        auto mesh = std::make_unique<Mesh>();
        BuildMesh(ContentNode::Parse(yaml, "model"), ReadAs<Palette>(ContentNode::Parse(palette, "palette")),
                  *mesh);
        return mesh;
    }

    /// Negative when faces point inward, and dependent on `from` when the surface has holes.
    static float Volume(const Mesh& mesh, const Vec3& from) {
        // Each triangle spans a tetrahedron with `from`, whose signed volume is a · (b × c) / 6.
        // On a closed surface the parts outside the solid cancel, leaving the enclosed volume
        // wherever `from` lies.
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position - from; };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }
};

// Expected volumes follow from the shapes. A bevel of 0.1 on a cube of 2 takes 0.1² / 2 off twelve
// edges of length 2, so 8 - 0.12 = 7.88. Four sides on radius 1 make a square of area 2, so the
// cylinder of height 2 holds 4 and the cone of height 3 holds 2. Mirroring in x and z gives four
// boxes, repeated 2 × 3 times: 24. The negative scale must still give a positive volume, so its
// faces may not turn inward.
TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
    const struct {
        const char* part;
        float volume;
        float tolerance = 0.01f;
    } cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.88f},
        {"box: [2, 3, 2], taper: 0, lean: [1, 0]", 4},
        {"box: 1, at: [2, 0, 0], mirror: xz, repeat: [{count: 2, step: [2, 0, 0]}, {count: 3, step: [0, 2, "
         "0]}]",
         24},
        {"box: 1, scale: [-2, 1, 1], turn: [10, 20, 30]", 2},
        {"ball: 1, sides: 24", 4.19f, 0.15f},
        {"ball: 1, sides: 8, rough: 0.1", 3.4f, 0.5f},
        {"cylinder: [1, 2], sides: 4", 4},
        {"cone: [1, 3], sides: 4", 2},
        {"lathe: [[0, 3], [1, 0]], sides: 4", 2},
        {"limb: [[0, 0, 0], [1, 0, 0], [3, 0, 0]], radius: 1, sides: 4", 6},
        {"outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1", 3},
        {"prism: [2, 1, 2]", 2},
        {"wedge: [2, 1, 2]", 2},
        {"roof: [2, 1, 2], thickness: 0.5", 2},
    };
    for (const auto& [part, volume, tolerance] : cases) {
        const auto mesh = Build(fmt::format("[{{{}}}]", part));
        EXPECT_NEAR(Volume(*mesh, Vec3(0)), volume, tolerance) << part;
        // A second viewpoint exposes holes, which could by chance leave the first volume within
        // its tolerance.
        EXPECT_NEAR(Volume(*mesh, {5, 7, 3}), Volume(*mesh, Vec3(0)), 0.01f) << part;
    }
}

TEST_F(ModelTest, TheOuterPaletteWinsAndKeepsWhatItLeavesOpen) {
    AddContent("models/lamp.yaml",
               "{palette: {glass: {color: '#ff0000', glow: 1}}, parts: [{box: 1, color: glass}]}");
    // The lamp's glass is renamed to sea, which the including model defines as blue. A palette
    // handed to Build stands further out still, so its green sea replaces the blue one.
    const std::string blueLamp = "{palette: {sea: '#0000ff'}, parts: [{model: lamp, palette: {glass: sea}}]}";

    EXPECT_EQ(Build("[{model: lamp}]", "{glass: '#00ff00'}")->vertices[0].color, (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(Build(blueLamp)->vertices[0].color.b, 255);
    EXPECT_EQ(Build(blueLamp, "{sea: '#00ff00'}")->vertices[0].color.g, 255);
}

TEST_F(ModelTest, BadModelsSayWhereAndWhy) {
    AddContent("models/loop.yaml", "[{model: loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"[{box: 1, colour: red}]", "colour"},
        {"[{at: 1}]", "expected a shape"},
        {"[{box: 1, ball: 1}]", "only one shape"},
        {"[{box: 1, color: puce}]", "puce"},
        {"[{box: 1, pattern: tartan}]", "tartan"},
        {"{palette: {a: b, b: a}, parts: [{box: 1, color: a}]}", "after itself"},
        {"[{model: nowhere}]", "nowhere"},
        {"[{model: loop}]", "includes itself"},
    };
    for (const auto& [yaml, complaint] : cases) {
        EXPECT_THAT([yaml] { Build(yaml); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                 testing::HasSubstr(":1"), testing::HasSubstr(complaint))));
    }
}

TEST_F(ModelTest, MirroredPartsFollowTheOtherSidesBone) {
    AddContent("models/gloves.yaml", "[{box: 1, center: true, at: [1, 0, 0], bone: RightHand, mirror: x}]");
    LoadSceneText(R"(
children:
  - {name: Gloves, model: gloves}
  - {name: Hips, children: [{name: LeftHand, at: [-3, 0, 0]}, {name: RightHand, at: [3, 0, 0]}]}
)");
    World::Find("LeftHand")->SetLocalPosition({-3, 5, 0});

    // The right box reaches x = 3 + 1 + 0.5 = 4.5. Its mirror image reaches -3 - 1 - 0.5 = -4.5
    // and must rise with LeftHand to y = 5 + 0.5 = 5.5; had it stayed on RightHand, the top would
    // be 0.5.
    const Bounds bounds = Find<ModelRenderer>("Gloves")->WorldBounds();
    EXPECT_EQ(bounds.min, Vec3(-4.5f, -0.5f, -0.5f));
    EXPECT_EQ(bounds.max, Vec3(4.5f, 5.5f, 0.5f));
}

}  // namespace
