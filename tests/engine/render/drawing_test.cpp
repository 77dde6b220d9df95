/*
 * Draws small scenes offscreen and judges the result by the colours of single pixels, or by
 * counting the pixels in which two pictures differ. Stage loads a tilted level with a camera
 * beside it, and At turns a point of that level into a pixel of a newly captured picture, so each
 * check sees the world as it stands at that moment. The tests change objects between such checks
 * to show that merged scenery, shadows, backgrounds and screen effects keep up.
 */
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/rendering.h"
#include "support/game_test.h"

namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLACK{0, 0, 0, 255};

class DrawingTest : public GameTest {
protected:
    DrawingTest() {
        Window::EnsureOffscreen();
        // The lantern glows, so it shows as pure red whatever the light, and can be compared
        // exactly. Pillar and floor do not, which lets the shadow tests compare their brightness.
        AddContent("models/drawn.set.yaml", R"(
lantern: {palette: {glass: "#ff0000"}, parts: [{box: 1, center: true, color: glass, glow: 1}]}
pillar: [{box: [1, 3, 1], color: masonry}]
floor: [{strip: [40, 20], color: grass}]
)");
    }

    /// A tilted level with these children, seen by a camera named Eye.
    void Stage(const std::string& children) {
        // The camera is put beside the level and not among its children, so the tilt does not turn
        // it. The children must be list items indented by two spaces.
        LoadSceneText("turn: [-22, 0, 0]\nbeside: [{name: Eye, at: [0, 0, -15], Camera: {}}]\nchildren:\n" +
                      children);
    }

    // Applies the same turn that Stage gives the level, so the point is only right for scenes
    // loaded through Stage.
    static Pixel At(const Vec3& inLevel) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(Euler(-22, 0, 0) * inLevel);
        return Rendering::CapturePicture().At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    static int Differences(const Bitmap& a, const Bitmap& b) {
        return std::inner_product(
            a.pixels.begin(), a.pixels.end(), b.pixels.begin(), 0, std::plus(), [](Pixel p, Pixel q) {
                // The differences of the three channels are added up: a pixel off by 2 in each
                // gives 6 and still passes as equal, while 7 counts.
                return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6;
            });
    }
};

TEST_F(DrawingTest, BrokenShadersAndMissingResourcesAreNamedAndTheRestIsDrawn) {
    AddContent("shaders/broken.frag", "#include \"lib/surface\"\nvoid main() { nonsense; }\n");
    Stage(R"(
  - {base: lantern}
  - {at: [3, 0, 0], ModelRenderer: {Model: lantern, Material: {shader: broken}}}
)");
    EXPECT_EQ(At({0, 0, 0}), RED);
    EXPECT_TRUE(TookError("shaders/broken.frag"));
    EXPECT_EQ(At({3, 0, 0}), BLACK);

    World::CreateObject("Ghost")->AddComponent<ModelRenderer>()->Model = Asset<Model>("no/such_model");
    EXPECT_EQ(At({0, 0, 0}), RED);
    EXPECT_TRUE(TookError("no/such_model"));
}

TEST_F(DrawingTest, MergedSceneryCanStillBeChanged) {
    Stage("  - {name: Cart, children: [{name: Lantern, base: lantern}, {base: lantern, at: [0, 2, 0]}]}");
    const Ref<GameObject> lantern = World::Find("Lantern");
    EXPECT_EQ(At({0, 0, 0}), RED);
    EXPECT_TRUE(Renderer::Unmerged().empty());

    lantern->SetActive(false);
    EXPECT_EQ(At({0, 0, 0}), BLACK);
    lantern->SetActive(true);
    // The cart goes to a place beside the one looked at, then far away, then onto it. The lantern
    // is one unit wide, so from x = 3 it cannot cover 6.
    for (float x : {3.f, 60.f, 6.f}) {
        World::Find("Cart")->SetLocalPosition({x, 0, 0});
        EXPECT_EQ(At({6, 0, 0}), x == 6 ? RED : BLACK);
    }
    EXPECT_TRUE(Renderer::Unmerged().empty()) << "what moves as a whole stays merged";

    lantern->GetComponent<ModelRenderer>()->SetPalette({{{"glass", {.color = Colors::Green}}}});
    EXPECT_EQ(At({6, 0, 0}), GREEN);
    // The place is relative to the cart, which was left at 6, so the lantern lands at 4.
    lantern->SetLocalPosition({-2, 0, 0});
    EXPECT_EQ(At({4, 0, 0}), GREEN);
    EXPECT_EQ(At({6, 0, 0}), BLACK);
    lantern->SetLocalScale(Vec3(0));
    EXPECT_EQ(At({4, 0, 0}), BLACK);

    // The cart's other lantern must have kept its colour, place and size through all the changes
    // to its sibling.
    EXPECT_EQ(At({6, 2, 0}), RED);
    World::Destroy(World::Find("Cart"));
    RunFrames(1);
    EXPECT_EQ(At({6, 2, 0}), BLACK);
}

TEST_F(DrawingTest, MergedSceneryLetGoOutOfSightComesBackAsItNowIs) {
    Stage("  - {name: Lantern, base: lantern}\n  - {base: lantern, at: [3, 0, 0]}");
    EXPECT_EQ(At({0, 0, 0}), RED);
    // Such a change goes unreported, and is looked for only in what has been drawn lately.
    World::Find("Lantern")->GetComponent<ModelRenderer>()->SetPalette(
        {{{"glass", {.color = Colors::Green}}}});
    // Longer than merged scenery is kept for, with no picture in between.
    RunFrames(700);
    EXPECT_EQ(At({0, 0, 0}), GREEN);
    EXPECT_EQ(At({3, 0, 0}), RED);
}

TEST_F(DrawingTest, SceneryOfMoreVerticesThanTwoBytesCanCountIsDrawnWhole) {
    AddContent("models/crowded.set.yaml", R"(
crowded:
  palette: {glass: "#ff0000"}
  parts:
    - {box: 0.01, at: [-1, -1, 5], color: masonry, repeat: [{count: 60, step: [0.03, 0, 0]}, {count: 60, step: [0, 0.03, 0]}]}
    - {box: 1, center: true, color: glass, glow: 1}
)");
    Stage("  - {name: Crowd, base: crowded}\n  - {base: lantern, at: [3, 0, 0]}");
    // Guards the premise: the 60 by 60 tiny boxes make 3600, and together they must pass the 65536
    // vertices that a two-byte index can tell apart, or the checks below would prove nothing.
    ASSERT_GT(Find<ModelRenderer>("Crowd")->GetMesh()->vertices.size(), 1u << 16);
    EXPECT_EQ(At({0, 0, 0}), RED);
    EXPECT_EQ(At({3, 0, 0}), RED);
    EXPECT_TRUE(Renderer::Unmerged().empty());
}

TEST_F(DrawingTest, ShadowsComeAndGoWithTheirCasters) {
    Stage(R"(
  - {Atmosphere: {ToSun: [-1, 1, 0]}}
  - {base: floor}
  - {name: Still, base: pillar, at: [-5, 0, 0]}
  - {name: Moving, model: pillar, at: [2, 0, 0]}
)");
    // The moving shadow is drawn anew each frame, and must leave nothing behind where it was.
    const int shaded = At({4, 0, 0}).g, lit = At({9, 0, 0}).g;
    // The sun stands at 45 degrees on the negative x side, so a pillar 3 high shades the floor 2
    // units to its right. The one at 2 darkens 4, and once moved to 7 it darkens 9.
    EXPECT_GT(lit, shaded * 3 / 2);
    World::Find("Moving")->SetLocalPosition({7, 0, 0});
    EXPECT_GT(At({4, 0, 0}).g, shaded * 3 / 2);
    EXPECT_LT(At({9, 0, 0}).g, lit * 2 / 3);

    for (const char* name : {"Still", "Moving"}) {
        const Vec3 behind = World::Find(name)->LocalPosition() + Vec3(2, 0, 0);
        const Pixel before = At(behind);
        Find<ModelRenderer>(name)->CastShadows = false;
        EXPECT_GT(At(behind).g, before.g * 3 / 2) << name;
    }
}

TEST_F(DrawingTest, ShadowsKeepUpWithAMovingCamera) {
    Stage(R"(
  - {Atmosphere: {ToSun: [-1, 1, 0]}}
  - row: {of: floor, from: [0, 0, 0], to: [40, 0, 0], every: 40}
  - row: {of: pillar, from: [0, 0, 0], to: [60, 0, 0], every: 5}
)");
    // The reference point lies 3 units in front of the row. Shadows fall along x, so no pillar
    // reaches it.
    const Pixel lit = At({2, 0, -3});
    for (float x = 0; x < 30; x += 0.4f) {
        World::Find("Eye")->SetPosition({x, 0, -15});
        // The last pillar no more than 7 units right of the camera: at x = 4 it is floor(11 / 5) *
        // 5 = 10, and its shadow is looked for at 12.
        const float farthestPillar = 5 * std::floor((x + 7) / 5);
        ASSERT_LT(At({farthestPillar + 2, 0, 0}).g, lit.g * 3 / 4) << "at " << x;
    }
}

TEST_F(DrawingTest, SceneryDoesNotShimmerWhenTheCameraMoves) {
    constexpr int SHIFT = 101;
    World::LoadSceneNow("VillageLane");
    const auto middle = [](int left) { return Rendering::CapturePicture().Cropped(left, 2, 400, 170); };
    const Bitmap before = middle(SHIFT + 2);
    GameObject& eye = Camera::Main()->Object();
    // Moves the camera by 101.2 pixels, so the same scenery appears 101 pixels further left, and
    // cropping from 103 before and from 2 after lines the two up. The odd fifth of a pixel is what
    // could cause shimmer; under 20 of the 68000 pixels may differ.
    eye.SetPosition(eye.Position() + Axis::Right * ((SHIFT + 0.2f) * Camera::Main()->PixelSize()));
    EXPECT_LT(Differences(before, middle(2)), 20);
}

TEST_F(DrawingTest, TheBackgroundSceneLiesBehindTheWorldThroughItsOwnEffect) {
    AddContent("scenes/Hills.yaml", R"(
children:
  - {at: [100, 0, -15], Camera: {Effect: {base: fog, _Color: "#00ff00", _Params: [0, 1, 0, 0]}}}
  - {base: lantern, at: [100, 0, -5], scale: 8}
  - {base: lantern, at: [8, 0, 0]}
)");
    Stage("  - {base: lantern}");
    World::LoadBackgroundScene("Hills");
    EXPECT_EQ(At({0, 0, 0}), RED);
    EXPECT_EQ(At({3, 0, 0}), GREEN);
    // The background scene has a lantern at this very place, but far from its own camera. It must
    // not slip into the main camera's view.
    EXPECT_EQ(At({8, 0, 0}), BLACK);
    World::UnloadBackgroundScene();
    RunFrames(1);
    EXPECT_EQ(At({3, 0, 0}), BLACK);
    World::LoadBackgroundScene("Hills");
    EXPECT_EQ(At({3, 0, 0}), GREEN);
}

TEST_F(DrawingTest, AReplacementDrawsOnlyTaggedModels) {
    Stage("  - {base: lantern}\n  - {at: [3, 0, 0], ModelRenderer: {Model: lantern, Material: figure}}");
    Camera::Main()->Replacement = Material("silhouette");
    Camera::Main()->Replacement.SetColor("_Color", Colors::Green);
    Camera::Main()->ReplacementTag = "SilhouetteTag";
    EXPECT_EQ(At({0, 0, 0}), BLACK);
    EXPECT_EQ(At({3, 0, 0}), GREEN);
}

TEST_F(DrawingTest, TheScreenShowsThePictureFittedAndFaded) {
    Stage(R"(
  - {base: lantern}
  - {Canvas: {}, children: [{RectTransform: {anchor: BottomLeft, size: 10}, Image: {fit: Solid}}]}
)");
    Screen::SetSize(1024, 768);
    Camera::Main()->Background = Colors::Green;
    Camera::Main()->ScreenMaterial = Material("PostProcessMat");
    const Bitmap screen = Rendering::CaptureScreen();
    // The picture, doubled to 1024 by 576, leaves 768 - 576 = 192 rows over, so a bar of 96 lies
    // above and below. Row 95 is thus the last of the lower bar.
    EXPECT_EQ(Differences(screen.Cropped(0, 96, 1024, 576), Rendering::CapturePicture().Enlarged(2)), 0);
    EXPECT_EQ(screen.At(512, 95), BLACK);
    EXPECT_EQ(screen.At(10, 106).g, 255);

    Camera::Main()->ScreenMaterial.SetFloat("_Fade", 0.5f);
    // Half of 255 is 127.5, so either way of rounding passes.
    EXPECT_NEAR(Rendering::CaptureScreen().At(512, 384).r, 128, 1);
    // The interface lies in the picture, so it fades with the world.
    EXPECT_NEAR(Rendering::CaptureScreen().At(10, 106).g, 128, 1);
}

}  // namespace
