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
    std::optional<std::vector<Ref<GameObject>>> sparks;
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
        AddContent("templates/looks.set.yaml", R"(
looks_bolt: {ModelRenderer: {Model: looks_lamp, Material: {shader: fx/shield}}}
looks_stray: {ModelRenderer: {Model: looks_lamp, Material: {shader: fx/beam}}}
looks_spark: {SpriteRenderer: {Material: {shader: fx/halo}}}
)");
    }

    static bool Has(const std::vector<Look>& looks, Geometry geometry, std::string_view shader) {
        return std::ranges::any_of(looks, [&](const Look& look) {
            return look.geometry == geometry && look.material.Shader().View() == shader;
        });
    }
};

TEST_F(LooksTest, TheWorldsLooksIncludeInactiveObjectsAndTheLoadedTemplatesThatFieldsName) {
    LoadSceneText(R"(
children:
  - {name: Asleep, active: false, ModelRenderer: {Model: looks_lamp, Material: {shader: glowing}}}
  - {ModelRenderer: {Model: looks_crystal}}
  - name: Gun
    Launcher: {shot: looks_bolt, spareShot: looks_stray, sparks: [looks_spark], pictures: {icon: {shader: ui/pip}}}
)");
    const Launcher& gun = *Find<Launcher>("Gun");
    ASSERT_TRUE(gun.shot.Get());

    const std::vector<Look> looks = LooksInWorld();
    EXPECT_TRUE(Has(looks, Geometry::Mesh, "glowing"));
    EXPECT_TRUE(Has(looks, Geometry::Mesh, "crystal")) << "the model's own material";
    EXPECT_TRUE(Has(looks, Geometry::Mesh, "fx/shield"));
    EXPECT_TRUE(Has(looks, Geometry::Quads, "fx/halo")) << "a template that a link names";
    EXPECT_TRUE(Has(looks, Geometry::Quads, "ui/pip"));
    EXPECT_FALSE(Has(looks, Geometry::Mesh, "fx/beam"));
    EXPECT_FALSE(gun.spareShot.GetIfLoaded()) << "finding looks loads no template";
    EXPECT_FALSE(std::ranges::any_of(looks, [](const Look& look) { return look.material.Shader().Empty(); }));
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
    const int kept = Program::Kept();
    Rendering::WarmUp();
    EXPECT_EQ(Program::Kept(), kept + 1);
    EXPECT_EQ(Rendering::CapturePicture().pixels, before.pixels);

    Rendering::WarmUp();
    EXPECT_EQ(Program::Kept(), kept + 1) << "only once for each load";
    World::Find("Later", Search::IncludeInactive)->SetActive(true);
    EXPECT_NE(Rendering::CapturePicture().pixels, before.pixels);
    EXPECT_EQ(Program::Kept(), kept + 1);
}

}  // namespace
