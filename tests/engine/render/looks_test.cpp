/*
 * Checks that the looks a loaded world may need are found ahead of time, and that their shaders
 * are readied without changing the picture. The first test gathers looks from a scene in which
 * each shader name stands for one way of being reached, then searches the list with Has. The
 * others count the programs kept before and after warming up, all at once or spread over calls.
 */
#include "engine/render/looks.h"

#include "engine/platform/window.h"
#include "engine/render/gl/program.h"
#include "engine/render/rendering.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "support/game_test.h"

namespace {

/// Names what it may bring into the world in the ways that components do.
class Launcher : public Component {
public:
    Template shot;
    Template spareShot;
    // Wrapped in an optional and a vector so that the search has to look through containers to
    // find the objects named.
    std::optional<std::vector<Ref<GameObject>>> sparks;
    // Materials held directly by a component tell nothing of the pass or geometry they are for, so
    // they are expected to be left out.
    std::map<std::string, Material> pictures;

    static void Describe(TypeInfo<Launcher>& type) {
        type.Fields(MEMBER(shot), MEMBER(spareShot), MEMBER(sparks), MEMBER(pictures));
    }
};

REGISTER_COMPONENT(Launcher);

class LooksTest : public GameTest {
protected:
    LooksTest() {
        AddContent("models/looks.set.yaml", R"(
looks_lamp: {palette: {glass: "#ff0000"}, parts: [{box: 1, center: true, color: glass}]}
looks_crystal: {material: {shader: crystal}, parts: [{box: 1, color: glass}]}
)");
        // The bolt names looks_stray in turn. The scene names the bolt but not the stray, which
        // therefore lies one link too far to be gathered.
        AddContent("templates/looks.set.yaml", R"(
looks_bolt: {ModelRenderer: {Model: looks_lamp, Material: {shader: fx/shield}}, Launcher: {spareShot: looks_stray}}
looks_spare: {ModelRenderer: {Model: looks_lamp, Material: {shader: fx/ghost}}}
looks_stray: {ModelRenderer: {Model: looks_lamp, Material: {shader: fx/beam}}}
looks_spark: {SpriteRenderer: {Material: {shader: fx/halo}}}
)");
    }

    // All three must match in one and the same look, so a shader listed for the wrong pass or
    // geometry does not count.
    static bool Has(const std::vector<Look>& looks, Pass pass, Geometry geometry, std::string_view shader) {
        return std::ranges::any_of(looks, [&](const Look& look) {
            return look.pass == pass && look.geometry == geometry && look.material.Shader().View() == shader;
        });
    }
};

TEST_F(LooksTest, TheWorldsLooksIncludeInactiveObjectsAndTheTemplatesThatTheyName) {
    LoadSceneText(R"(
beside:
  - {name: Eye, Camera: {Effect: {shader: post/fog}, ScreenMaterial: {shader: post/smooth}}}
  - {Canvas: {space: Screen}, children: [{Image: {material: {shader: ui/timer}}}]}
children:
  - {name: Asleep, active: false, ModelRenderer: {Model: looks_lamp, Material: {shader: glowing}}}
  - {ModelRenderer: {Model: looks_crystal}}
  - {name: Stain, Projector: {Material: {shader: decals/splat}}}
  - name: Gun
    Launcher: {shot: looks_bolt, spareShot: looks_spare, sparks: [looks_spark], pictures: {icon: {shader: ui/pip}}}
)");
    const std::vector<Look> looks = LooksInWorld();
    EXPECT_TRUE(Has(looks, Pass::World, Geometry::Mesh, "glowing"));
    EXPECT_TRUE(Has(looks, Pass::World, Geometry::Mesh, "crystal")) << "the model's own material";
    EXPECT_TRUE(Has(looks, Pass::World, Geometry::Mesh, "fx/shield")) << "a template that the world names";
    EXPECT_TRUE(Has(looks, Pass::World, Geometry::Mesh, "fx/ghost"));
    EXPECT_TRUE(Has(looks, Pass::World, Geometry::Quads, "fx/halo")) << "a template that a link names";
    EXPECT_TRUE(Has(looks, Pass::Decal, Geometry::Quads, "decals/splat"));
    EXPECT_TRUE(Has(looks, Pass::Picture, Geometry::Quads, "post/fog"));
    EXPECT_TRUE(Has(looks, Pass::Screen, Geometry::Quads, "post/smooth"));
    EXPECT_TRUE(Has(looks, Pass::Screen, Geometry::Quads, "ui/timer"));
    EXPECT_FALSE(std::ranges::any_of(looks, [](const Look& look) {
        return look.material.Shader().Empty() || look.material.Shader() == Name("ui/pip") ||
               look.material.Shader() == Name("fx/beam");
    })) << "a material whose use only its owner knows, or one that only a template names";
    // Gathering must not even have loaded the template that only another template names.
    EXPECT_FALSE(Template("looks_stray").GetIfLoaded());
}

TEST_F(LooksTest, AfterALoadTheShadersOfWhatMayAppearAreMadeReadyAndNothingIsDrawn) {
    Window::EnsureOffscreen();
    // A shader of its own, so that no earlier drawing has made it already.
    AddContent("shaders/looks_test.frag",
               "#include \"lib/surface\"\nvoid main() { WriteSurface(vPaint.rgb, 0.0); }\n");
    LoadSceneText(R"(
beside: [{name: Eye, at: [0, 0, -15], Camera: {}}]
children:
  - {ModelRenderer: {Model: looks_lamp}}
  - {name: Later, active: false, at: [2, 0, 0], ModelRenderer: {Model: looks_lamp, Material: {shader: looks_test}}}
)");
    const Bitmap before = Rendering::CapturePicture();
    // Counted after a first picture, so that the programs which the visible lamp needs are already
    // in the number and the rise below is due to the inactive one alone.
    const int kept = Program::Kept();
    Rendering::WarmUp();
    EXPECT_EQ(Program::Kept(), kept + 1);
    EXPECT_EQ(Rendering::CapturePicture().pixels, before.pixels);

    Rendering::WarmUp();
    EXPECT_EQ(Program::Kept(), kept + 1) << "only once for each load";
    // The object is inactive, so the search has to be told to include such objects.
    World::Find("Later", Search::IncludeInactive)->SetActive(true);
    EXPECT_NE(Rendering::CapturePicture().pixels, before.pixels);
    // Drawing the lamp added no program, which shows that the one readied beforehand is the one
    // that drawing really uses.
    EXPECT_EQ(Program::Kept(), kept + 1);
}

TEST_F(LooksTest, ReadyingSpreadOverPicturesTakesALookAtATimeUntilAllAreReady) {
    Window::EnsureOffscreen();
    for (const char* shader : {"looks_spread_a", "looks_spread_b"})
        AddContent(fmt::format("shaders/{}.frag", shader),
                   "#include \"lib/surface\"\nvoid main() { WriteSurface(vPaint.rgb, 0.0); }\n");
    LoadSceneText(R"(
beside: [{name: Eye, at: [0, 0, -15], Camera: {}}]
children:
  - {ModelRenderer: {Model: looks_lamp}}
  - {active: false, ModelRenderer: {Model: looks_lamp, Material: {shader: looks_spread_a}}}
  - {active: false, ModelRenderer: {Model: looks_lamp, Material: {shader: looks_spread_b}}}
)");
    const Bitmap before = Rendering::CapturePicture();
    const int kept = Program::Kept();
    std::vector<int> readied;
    // Stops as soon as both new shaders are ready. The limit of 20 calls keeps a failure to ready
    // them from looping for ever. At least one call is made, so the list of counts is not empty
    // when its maximum is taken.
    for (int picture = 0; picture < 20 && Program::Kept() < kept + 2; ++picture) {
        const int earlier = Program::Kept();
        // An empty time allowance still has to make progress, or the shaders would never become
        // ready. A call may add no program, as when a look's program is already kept, so the check
        // below allows 0 as well as 1.
        Rendering::WarmUpFor({});
        readied.push_back(Program::Kept() - earlier);
    }
    EXPECT_EQ(Program::Kept(), kept + 2);
    EXPECT_LE(std::ranges::max(readied), 1) << "one look for each call that has no time to spare";
    EXPECT_EQ(Rendering::CapturePicture().pixels, before.pixels);
}

}  // namespace
