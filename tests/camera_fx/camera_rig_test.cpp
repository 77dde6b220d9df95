/*
 * Places heroes on a level with numbered waypoints, or in a plain yard without them, and checks
 * where the camera rig ends up. Rail tests let the rig run for a number of steps after a hero
 * moves and then read its x. Others cover scripted moves and tweens, which report their end
 * through event numbers that the level's script collects, and the planes at the picture's edges,
 * respawn points and background scrolling. A level must be entered before the rig is used, and
 * entering another starts a new list of events.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/global_vars.h"
#include "core/objects/waypoint.h"
#include "engine/physics/collider.h"
#include "support/level_test.h"

namespace {

class CameraRigTest : public LevelTest {
protected:
    // Dereferences the singleton unchecked, so a level with a rig has to be loaded first.
    static CameraParentBehavior& Rig() { return *CameraParentBehavior::Instance; }
    static float RigX() { return Rig().Object().Position().x; }

    /// Rail 0 runs over x = -4, 2 and 20, rail 1 from 40 to 60. `flags` go to the first two waypoints.
    void EnterRail(const std::string& flags = "", const std::string& more = "") {
        // Doubled braces are literal ones for fmt. Index 2 is listed first, so the order of the
        // rail has to come from the indices, not from the listing. `more` lands at the left margin
        // and therefore adds top-level keys.
        EnterYard(fmt::format(R"(
children:
  - {{base: markers/waypoint, at: [20, 3, 0], Waypoint: {{Index: 2}}}}
  - {{base: markers/waypoint, at: [-4, 3, 0], Waypoint: {{Index: 0, {0}}}}}
  - {{name: Middle, base: markers/waypoint, at: [2, 3, 0], Waypoint: {{Index: 1, {0}}}}}
  - {{base: markers/waypoint, at: [40, 3, 0], Waypoint: {{WPLayer: 1, Index: 0}}}}
  - {{base: markers/waypoint, at: [60, 3, 0], Waypoint: {{WPLayer: 1, Index: 1}}}}
{1})",
                              flags, more));
    }
};

TEST_F(CameraRigTest, FollowsOnlyTheWaysThatItsStretchAllows) {
    struct Case {
        const char* flags;
        float afterAdvance, afterReturn;
    };
    // The hero goes to 5 and back to -1. Without flags the rig keeps the 5 it reached, with
    // BothWays it returns, and with LeftWay as well it never leaves the first waypoint at -4.
    for (const Case& test :
         {Case{"", 5, 5}, {"BothWays: true", 5, -1}, {"LeftWay: true, BothWays: true", -4, -4}}) {
        EnterRail(test.flags);
        Place(5);
        RunSteps(80);
        EXPECT_NEAR(RigX(), test.afterAdvance, 0.05f) << test.flags;
        Place(-1);
        RunSteps(80);
        EXPECT_NEAR(RigX(), test.afterReturn, 0.05f) << test.flags;
    }
}

TEST_F(CameraRigTest, AimsBetweenTwoPlayersAndWaitsAtAHeldWaypoint) {
    AddSecondPlayer(CharClass::Rogue);
    EnterRail("ScriptBlocked: true, EventOnReach: Event, EventIDOnReach: 1");
    Place(5);
    Place(3, 0, 1);
    RunSteps(80);
    // The aim is (5 + 3) / 2 = 4, but the blocked waypoint at 2 holds the rig until it is released
    // below.
    EXPECT_FLOAT_EQ(RigX(), 2);
    // Waypoints 0 and 1 carry the same event, so two entries mean one from each, though the rig
    // stood at the second for many steps.
    EXPECT_EQ(Script().heard, Events({1, 1})) << "each waypoint fires once";
    Find<Waypoint>("Middle")->ScriptBlocked = false;
    RunSteps(30);
    EXPECT_NEAR(RigX(), 4, 0.05f);
}

// A script may carry a waypoint along with something, which changes its stretch's length under the camera.
TEST_F(CameraRigTest, KeepsItsSpeedInUnitsWhenTheEndOfItsStretchMoves) {
    EnterRail();
    Place(9);
    RunSteps(250);
    // Gives the rig a distant aim, so that it is moving when its stretch changes.
    Place(17);
    RunSteps(10);
    const Ref<Waypoint> end = Rig().GetNextWaypoint();
    ASSERT_EQ(end->Object().Position().x, 20);
    // The stretch from 2 to 20 shrinks from 18 units to 12. A speed kept as a share of the stretch
    // would fall by a third.
    end->Object().SetPosition({14, 3, 0});
    // This step takes in the moved end before measuring starts, so a jump caused by it doesn't
    // count as speed.
    RunSteps(1);
    const float x = RigX();
    RunSteps(25);
    EXPECT_NEAR((RigX() - x) / (25 * Clock::STEP), Rig().CamSpeedX, 0.1f);
}

TEST_F(CameraRigTest, MovesThePartyToAnotherRailBehindAFade) {
    EnterRail();
    Script().MoveToWPLayer(1, {45, 1.2f, 0}, 1);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }));
    EXPECT_EQ(Script().heard, Events({1}));
    EXPECT_NEAR(RigX(), 45, 0.05f);

    EnterYard();
    Script().MoveToWPLayer(1, {5, 1.2f, 0});
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); })) << "a scene without rails";
    EXPECT_EQ(Hero().Object().LocalPosition().x, 5);
}

TEST_F(CameraRigTest, TweensOfNoLengthStillEndOnTheirTarget) {
    EnterRail();
    Rig().Tween(0, {}, {}, 1);
    RunFrames(2);
    EXPECT_EQ(Script().heard, Events({1}));

    Rig().Tween(0, {12, 3}, {}, 2);
    RunSteps(50);
    // The tween has put the rig at 12, and the rail's first waypoint is at -4: (12 - 4) / 2 = 4.
    EXPECT_NEAR(RigX(), 4, 0.4f) << "halfway home at the camera's speed";

    EnterYard();
    Rig().Tween(0.01f, {}, {5, 2}, 3);
    RunFrames(1);
    EXPECT_EQ(Vec2(Rig().Object().Position()), Vec2(5, 2));
    EXPECT_EQ(Script().heard, Events({3}));
}

TEST_F(CameraRigTest, LetsAStrayedPlayerBackInWithoutRevivingAScriptsPlane) {
    EnterYard();
    // Stands for a script that has opened the right side. Bringing the left plane back later must
    // leave this one off.
    CameraParentBehavior::DisablePlaneCollider(1, true);
    Place(-13);
    EXPECT_FALSE(Find<BoxCollider>("BlockingPlaneLeft")->Enabled());
    Place(0);
    RunSteps(80);
    EXPECT_TRUE(Find<BoxCollider>("BlockingPlaneLeft")->Enabled());
    EXPECT_FALSE(Find<BoxCollider>("BlockingPlaneRight")->Enabled());
}

// The picture's edge must never shut a hero out: wherever he lands beside it, he walks back in. A respawn
// point that the camera has left behind puts a fallen hero into the edge itself.
TEST_F(CameraRigTest, AHeroBesideThePictureWalksBackIntoIt) {
    struct Case {
        const char* how;
        float x;
        bool falls;
    };
    for (const Case& test : {Case{"put back into the edge after a fall", -11, true},
                             {"pressed against the edge's back", -11.4f, false},
                             {"thrown well past it", -13, false}}) {
        // The marker stands at the same x in each case, but matters just for the hero who falls
        // and is put back there.
        EnterYard(fmt::format("children: [{{base: markers/respawn, at: [{}, 1.2, 0]}}]", test.x));
        if (test.falls) {
            Hero().Object().SetLocalPosition({0, -25, 0});
            RunSteps(2);
        } else {
            Place(test.x);
        }
        pad.Tilt(1, 0);
        EXPECT_TRUE(RunUntil([] { return Position().x > -9.5f; }, 4)) << test.how << ", at " << Position().x;
        // Releases the stick, or the tilt would carry over into the next case.
        pad.Tilt(0, 0);
    }
}

TEST_F(CameraRigTest, ChoosesTheNearestRespawnPointWithinReach) {
    EnterYard(
        "children: [{base: markers/respawn, at: [14, 1, 0]}, {base: markers/respawn, at: [-10, 1, 2]}]");
    EXPECT_EQ(CameraParentBehavior::GetRespawnCoordinates(), Vec3(-10, 1, 2));
    // From 29 the nearer point, at 14, is 15 units off. That is out of reach, so no coordinates
    // come back.
    Rig().Object().SetPosition({29, 0, 0});
    EXPECT_FALSE(CameraParentBehavior::GetRespawnCoordinates());
}

TEST_F(CameraRigTest, BackgroundLayersScrollByWholePixelsAndNeverBack) {
    AddContent("scenes/Hills.yaml", R"(
base: kits/background
with: {BackgroundCamera: {BackgroundCamera: {endPos: [7, 0, -15], layers: ["@Hills"], layerParams: [0.37]}}}
children: [{name: Hills}]
)");
    EnterRail("", "LevelSettings: {BackgroundLevelPath: Hills}");
    // Dividing the layer's offset from its camera by the rounding step gives screen pixels, so a
    // whole number means the layer sits on the pixel grid.
    const auto pixelOnScreen = [] {
        return (World::Find("Hills")->Position().x - World::Find("BackgroundCamera")->Position().x) /
               GlobalVars::RoundingStep;
    };
    pad.Tilt(1, 0);
    float previous = pixelOnScreen();
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        const float pixel = pixelOnScreen();
        ASSERT_EQ(pixel, Round(pixel));
        // Compares with the last frame's pixel and stores the new one in the same expression.
        // Equal values pass, as a slow layer may rest for some frames.
        ASSERT_LE(pixel, std::exchange(previous, pixel));
    }
    // A layer that never moved would satisfy the loop, so this demands real scrolling.
    EXPECT_LT(previous, -20);
}

}  // namespace
