/*
 * Checks that the map camera follows the pawn's model, sets the global pixel size, and that a
 * sprite is sized and placed to match.
 */
#include "camera_fx/global_vars.h"
#include "camera_fx/simple_snapcamera.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

namespace {

using MapCameraTest = GameTest;

TEST_F(MapCameraTest, FollowsThePawnAndFitsSpritesToItsPixels) {
    LoadSceneText(R"(
children:
  - {name: Pawn, PlayerController: {enabled: false}, children: [{name: Model, at: [4, 2, 3]}]}
  - {name: Rig, SimpleSnapcamera: {xoffset: 1}, children: [{name: Camera, Camera: {Size: 9}}]}
  - name: Sign
    at: [0.1, 0, 0]
    SpriteRenderer: {Sprite: Props/wake0}
    PixelPerfectSprite: {mult: [-1, 1], explicitWidth: 32, explicitHeight: 16}
)");
    SimpleSnapcamera::Instance->OnControllerUpdated();
    EXPECT_EQ(GlobalVars::RoundingStep, 0.0625f);
    // The model at (4, 2, 3) plus the x offset of 1 gives 5 and 2, with the rig 10 behind in z.
    EXPECT_EQ(World::Find("Rig")->Position(), Vec3(5, 2, -7));
    const Bounds sign = Find<SpriteRenderer>("Sign")->WorldBounds();
    // 32 by 16 pixels of 0.0625 make 2 by 1 units. The x of 0.1 is 1.6 pixels, which rounds to 2,
    // or 0.125.
    EXPECT_NEAR(sign.Size().x, 2, 0.001f);
    EXPECT_NEAR(sign.Size().y, 1, 0.001f);
    EXPECT_NEAR(sign.Center().x, 0.125f, 0.001f);
}

}  // namespace
