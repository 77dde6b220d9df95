// What the game asks of the renderer, none of which may need a window.
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/game_test.h"

namespace {

// Keeps the order of visibility messages as text, '+' for coming into view and '-' for leaving it,
// so that a repeated or missing message shows in a plain comparison.
class SightLog : public Component {
public:
    std::string seen;

    static void Describe(TypeInfo<SightLog>& type) {
        type.Handlers(MEMBER(OnBecameVisible), MEMBER(OnBecameInvisible));
    }
    void OnBecameVisible() { seen += '+'; }
    void OnBecameInvisible() { seen += '-'; }
};
REGISTER_COMPONENT(SightLog);

using RenderWithoutWindowTest = GameTest;

// A screen of nearly the picture's shape, such as 1280 × 736, is filled completely; others get
// margins on two sides. A smaller scale keeps the picture centred in x and against the upper y
// bound of its full place: on 1024 × 768 the full place ends at y = 672, so at half size it spans
// 672 - 288 = 384 to 672.
TEST_F(RenderWithoutWindowTest, ThePictureLiesWhereClicksAreExpected) {
    const struct {
        Vec2 screen;
        float scale;
        Rect place;
    } cases[] = {
        {{1280, 736}, 1, {{0, 0}, {1280, 736}}},       {{2400, 1080}, 1, {{240, 0}, {2160, 1080}}},
        {{1024, 768}, 1, {{0, 96}, {1024, 672}}},      {{1920, 1080}, 0.7f, {{288, 324}, {1632, 1080}}},
        {{1024, 768}, 0.5f, {{256, 384}, {768, 672}}},
    };
    for (const auto& [screen, scale, place] : cases) {
        const Rect found = Picture::PlaceOn(screen, Picture::FitOn(screen), scale);
        EXPECT_LT(Length(found.min - place.min) + Length(found.max - place.max), 0.01f)
            << screen.x << " at " << scale;
    }
}

TEST_F(RenderWithoutWindowTest, CamerasReportWhatComesIntoViewAndLeavesIt) {
    AddContent("models/cube.yaml", "[{box: 1}]");
    LoadSceneText(
        "children: [{name: Eye, at: [0, 0, -15], Camera: {}}, {name: Cube, at: [11, 0, 0], model: cube, "
        "SightLog: {}}]");
    const Ref<SightLog> log = Find<SightLog>("Cube");
    RunFrames(2);
    // Starting out of view is no change, so not even a '-' may be logged.
    EXPECT_EQ(log->seen, "");

    // At the cube's distance of 15 the view reaches 10 units to either side. The cube begins at x
    // = 10.5, just outside; moving the eye by 1 brings that edge to 9.5 from the centre.
    World::Find("Eye")->SetPosition({1, 0, -15});
    RunFrames(2);
    EXPECT_EQ(log->seen, "+");
    EXPECT_EQ(Camera::Main()->WorldToScreenPoint({11, -5.625f, 0}), Vec3(512, 0, 15));

    // A disabled renderer counts as having left the view, though nothing moved.
    Find<ModelRenderer>("Cube")->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(log->seen, "+-");
}

TEST_F(RenderWithoutWindowTest, MaterialChangesStayWithTheirRenderer) {
    AddContent("models/gem.yaml", "{material: {base: crystal, _Intensity: 2}, parts: [{box: 1}]}");
    LoadSceneText(
        "children: [{name: A, model: gem}, {name: B, ModelRenderer: {Model: gem, Material: {_Cutoff: 1}}}]");
    // A's change must reach neither B, which shares the model and keeps its 2 beside its own
    // _Cutoff, nor the base material, whose value is still 1.
    Find<ModelRenderer>("A")->GetMaterial().SetFloat("_Intensity", 5);

    const Material& other = Find<ModelRenderer>("B")->GetMaterial();
    EXPECT_EQ(other.GetFloat("_Intensity"), 2);
    EXPECT_EQ(other.GetFloat("_Cutoff"), 1);
    EXPECT_EQ(other.Blending(), Blend::Opaque);
    EXPECT_EQ(Material("crystal").GetFloat("_Intensity"), 1);
}

TEST_F(RenderWithoutWindowTest, ABurstWaitsForItsPlaceThenClearsUpAfterItself) {
    AddContent("templates/puff.yaml",
               "ParticleSystem: {Looping: false, Duration: 0.1, Burst: 30, MaxParticles: 20, "
               "DestroyWhenDone: true}");
    const Ref<GameObject> puff = World::Instantiate(Template("puff"));
    const Ref<ParticleSystem> system = puff->GetComponent<ParticleSystem>();
    // The puff is moved after it is created but before a frame runs. The particles must appear
    // around x = 50, so the burst may not go off during Instantiate.
    puff->SetPosition({50, 0, 0});
    RunSeconds(0.5f);
    // The burst asks for 30, but MaxParticles caps it at 20.
    EXPECT_EQ(system->ParticleCount(), 20);
    EXPECT_NEAR(system->WorldBounds().Center().x, 50, 1);

    // With the clock's scale at 0 the particles do not age, so the puff must outlast a whole
    // second. It goes only once scaled time runs on.
    Clock::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(puff);
    Clock::SetScale(1);
    RunSeconds(0.6f);
    EXPECT_FALSE(puff);
}

TEST_F(RenderWithoutWindowTest, ATrailKeepsOnlyItsRecentPath) {
    LoadSceneText("children: [{name: Arrow, TrailRenderer: {Time: 0.11}}]");
    const Ref<TrailRenderer> trail = Find<TrailRenderer>("Arrow");
    for (int x = 1; x <= 30; ++x) {
        trail->Object().SetPosition(Vec3(x, 0, 0));
        RunFrames(1);
    }
    // Points run from newest to oldest. The ends lie six frames apart, which fits 0.11 s if a
    // frame is a sixtieth of a second: six frames take 0.1 s, seven about 0.117 s.
    EXPECT_EQ(trail->Points.front().x, 30);
    EXPECT_EQ(trail->Points.back().x, 24);
}

TEST_F(RenderWithoutWindowTest, SpritesAreMirroredRecolouredAndCropped) {
    AddContent("sprites/signs.set.yaml", R"(
arrow: {palette: {a: "#ff0000"}, mirror: x, outline: "#000000", pixels: ".a .. .."}
tip: {base: arrow, palette: {a: "#00ff00"}, crop: [2, 0, 2, 2]}
ragged: {palette: {a: red}, pixels: "aa a"}
)");
    const Bitmap& tip = Asset<Sprite>("tip")->texture->Pixels();
    const Pixel green{0, 255, 0, 255}, black{0, 0, 0, 255};
    // Mirroring widens the top row from ".a" to ".aa.", and the outline blackens the clear pixels
    // directly beside, above or below a coloured one. The crop takes the two right columns of the
    // top two rows: green, black over black, clear. Pixels are stored from the bottom row up, so
    // the lower pair comes first.
    EXPECT_EQ(tip.pixels, (std::vector{black, Pixel(), green, black}));
    // The second row is shorter than the first, which fails the whole sprite and leaves the asset
    // null.
    EXPECT_FALSE(Asset<Sprite>("ragged").Get());
    EXPECT_TRUE(TookError("row 2"));
}

}  // namespace
