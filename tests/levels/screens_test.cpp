/*
 * Builds small levels from inline YAML and checks that walkers get past scenery. Each test enters
 * its level, lets the game step, and then reads positions, of the hero under a held pad or of an
 * enemy found by name.
 */
#include "support/player_test.h"

namespace {

using ScreensTest = PlayerTest;

TEST_F(ScreensTest, AHeroWalksAlongTheBackWallFromOneScreenToTheNext) {
    Enter(R"(
base: kits/level
LevelSettings: {DontSaveOnLevelEnter: true}
children:
  - {base: markers/waypoint, at: [0, 3, 0], Waypoint: {Index: 0}}
  - {base: markers/waypoint, at: [60, 3, 0], Waypoint: {Index: 1}}
  - row: {of: [screens/bounds], from: [0, 0, 0], to: [60, 0, 0], every: 20}
)");
    const float height = Position().y;
    pad.Press(PadElement::DPadRight);
    pad.Press(PadElement::DPadUp);
    // Ends once x passes 35, well beyond the first bounds, or after 30 rounds of 50 steps, so a
    // hero who gets stuck fails the check below.
    for (int second = 0; second < 30 && Position().x < 35; ++second) RunSteps(50);
    EXPECT_GT(Position().x, 35);
    EXPECT_NEAR(Position().y, height, 0.05f);
    EXPECT_NEAR(Position().z, 2.5f, 0.1f);
}

TEST_F(ScreensTest, AnEnemyOutOfSightWalksRoundABarrelInHisLane) {
    Enter(R"(
base: kits/level
LevelSettings: {DontSaveOnLevelEnter: true}
with: {Spawner: {at: [-4, 1.2, 2.4]}}
children:
  - {base: markers/waypoint, at: [0, 3, 0], Waypoint: {Index: 0}}
  - {base: markers/waypoint, at: [60, 3, 0], Waypoint: {Index: 1}}
  - row: {of: [screens/bounds], from: [0, 0, 0], to: [20, 0, 0], every: 20}
  - {base: props/barrel, at: [12, 0, 2.4]}
  - {name: Enemy, base: enemies/slave1, at: [15, 1.2, 2.4]}
)");
    EXPECT_TRUE(RunUntil([] { return World::Find("Enemy")->Position().x < 9; }));
}

}  // namespace
