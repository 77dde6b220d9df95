/*
 * Checks the rules a scalable mission keeps: where its level and challenges come from, which wave
 * a gate rolls, how confusion swaps the controls, how the reward is paid, and how a gate spawns
 * its pack and opens. The settings travel through persistent variables, written before the level
 * is entered and picked up by the script on entry. The tests then drive the script directly, by
 * setting its timer or calling its end and gate events, and run simulated time between the checks.
 * The fixture puts the game in challenges mode, on which the level-wide challenge checks depend.
 */
#include "core/objects/waypoint.h"
#include "modes/scalable/scalable_level_script.h"
#include "support/level_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

using enum CGMChallenges;

class ScalableLevelTest : public LevelTest {
protected:
    ScalableLevelTest() { Persistence::Instance->gameMode = GameMode::Challenges; }

    // The variables are written first, since the script takes its level and challenges from them
    // on entry. A second call within a test enters the level afresh with the new values.
    void EnterMission(CGMChallenges challenges, int level = 0) {
        Persistence::SetVar(CGMMissionRecord::VarChallenges, static_cast<float>(ToInt(challenges)));
        Persistence::SetVar(CGMMissionRecord::VarLevel, static_cast<float>(level));
        Enter("base: kits/yard\nScalableLevelScript: {}\nLevelSettings: {DontSaveOnLevelEnter: true}");
    }
    /// Simulation time, which the mission's clock counts.
    void RunGameSeconds(float seconds) { RunSteps(RoundToInt(seconds / Clock::STEP)); }
    static ScalableLevelScript& Mission() { return *LevelScript::Instance.As<ScalableLevelScript>(); }
};

TEST_F(ScalableLevelTest, TheMissionReadsItsLevelAndChallengesOnlyInTheChallengesMode) {
    // EnterMission passes level 0 here, which stands for no chosen level, so the mission falls
    // back on the character's 37. The later entry passes 45, and that wins over the character's
    // level.
    Record().charLevel = 37;
    EnterMission(NoHeal | Untouchable);
    EXPECT_EQ(Mission().Level, 37);
    EXPECT_EQ(LevelSettings::Instance->LevelTier, 37);
    EXPECT_TRUE(LevelSettings::IsChallenge(Untouchable));
    EXPECT_FALSE(LevelSettings::IsChallenge(Confusion));
    // Every flag asked for must be set, and no flag at all always is.
    EXPECT_TRUE(LevelSettings::IsChallenge(NoHeal | Untouchable));
    EXPECT_FALSE(LevelSettings::IsChallenge(NoHeal | Confusion));
    EXPECT_TRUE(LevelSettings::IsChallenge(None));

    EnterMission(NoHeal, 45);
    EXPECT_EQ(LevelSettings::Instance->LevelTier, 45);
    Persistence::Instance->gameMode = GameMode::Classic;
    // The script keeps the challenges it was given whatever the mode, while the level-wide check
    // also asks for the mode, so the two disagree once the mode is Classic.
    EXPECT_TRUE(Mission().IsChallenge(NoHeal));
    EXPECT_FALSE(LevelSettings::IsChallenge(NoHeal));
}

TEST_F(ScalableLevelTest, AGatesWaveFollowsTheMissionLevelInStepsOfThree) {
    struct Case {
        int level, difficulty, offset, wave;
    };
    // The place within the thirty-level stage plus the offset is rounded down to a multiple of
    // three, then the difficulty is added: level 45 gives 15 + 1 = 16, and 59 gives 27 + 2 = 29.
    // An offset may lead past the stage, as 29 + 1 = 30 gives 32, but not below it: 10 - 20 counts
    // as 0 and gives 1.
    const Case cases[] = {{30, 0, 0, 0}, {45, 1, 0, 16}, {59, 2, 0, 29}, {59, 2, 1, 32}, {40, 1, -20, 1}};
    EnterMission(None, 30);
    for (const auto& [level, difficulty, offset, wave] : cases) {
        Waypoint gate;
        gate.Difficulty = difficulty;
        gate.DifficultyLevelOffset = offset;
        EXPECT_EQ(ScalableLevelScript::GateWave(level, gate), wave) << level << " " << offset;
    }
}

TEST_F(ScalableLevelTest, ConfusionSwapsTheControlsForFortySecondsWithWindAndAnEffect) {
    EnterMission(None);
    RunGameSeconds(1);
    // Without the challenge the timer rests at -15 and does not count.
    EXPECT_EQ(Mission().swaptimer, -15);

    EnterMission(Confusion);
    EXPECT_LE(Mission().swaptimer, -40);
    EXPECT_GE(Mission().swaptimer, -180);
    // The timer counts up, so from -0.5 it passes zero halfway through the next second, and the
    // swap starts there.
    Mission().swaptimer = -0.5f;
    EXPECT_FALSE(LevelSettings::IsSwapmode());
    RunGameSeconds(1);
    EXPECT_TRUE(LevelSettings::IsSwapmode());
    ASSERT_EQ(Mission().spawnedPS.size(), 1u);
    // Held past the end of the swap, so that the last check can tell a destroyed effect from one
    // merely dropped from the list.
    const Ref<GameObject> effect = Mission().spawnedPS[0];
    EXPECT_TRUE(effect->Parent() == Hero().GetHeadNode());

    // About half a second of the swap has already run, so this reaches roughly 37.5 of the forty
    // seconds, and the next three pass the end. The timer is then back at a negative wait; a limit
    // of -35 leaves room for what it has counted since.
    RunGameSeconds(37);
    EXPECT_TRUE(LevelSettings::IsSwapmode());
    RunGameSeconds(3);
    EXPECT_FALSE(LevelSettings::IsSwapmode());
    EXPECT_LT(Mission().swaptimer, -35);
    EXPECT_TRUE(Mission().spawnedPS.empty());
    EXPECT_FALSE(effect);
}

TEST_F(ScalableLevelTest, TheMissionPaysOnceAfterItsRewardsScreenCloses) {
    EnterMission(NoHeal | NoSignatures | Confusion);
    LevelSettings::Instance->NextLevelPath = "AfterShortLevel";
    const int coins = Record().coins;
    Mission().EndMission(LocMID::MM_CGM_OldDudeReward, "Done.");
    // A second goal met while the screen is up must not pay the mission again.
    Mission().EndMission(LocMID::MM_CGM_OldDudeReward, "Done.");
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    RunSeconds(2);
    EXPECT_TRUE(GUIDriver::IsPopupActive());
    EXPECT_EQ(Record().coins, coins);
    pad.Tap(PadElement::A);
    RunFrames(2);
    ASSERT_FALSE(GUIDriver::IsPopupActive());
    // The heroes no longer answer the pad while the scene fades out.
    const float x = Position().x;
    pad.Tilt(1, 0);
    // Short enough to end within the fade; once the next scene has loaded, the position would
    // belong to another level.
    RunSeconds(0.4f);
    EXPECT_NEAR(Position().x, x, 0.01f);
    ASSERT_TRUE(RunUntil([] { return World::SceneName() == "AfterShortLevel"; }, 5));
    // The sum is counted from before both EndMission calls, so a second payment would show here as
    // twice MISSION_COINS.
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
    EXPECT_EQ(Persistence::GetVar("CGM.blue"), 2);
    EXPECT_EQ(Persistence::GetVar("CGM.yellow"), 1);
    EXPECT_EQ(Persistence::GetVar("CGM.red"), 0);
}

}  // namespace

namespace {

TEST_F(ScalableLevelTest, AGateSpawnsItsPackAndOpensWhenThePackIsDead) {
    Persistence::SetVar(CGMMissionRecord::VarLevel, 30);
    // This map is built by hand, so the level variable is set without EnterMission. The list of
    // blocked waypoints ends in a null entry, which the script has to pass over.
    Enter(R"(
base: kits/yard
LevelSettings: {DontSaveOnLevelEnter: true}
ScalableLevelScript: {blockedWaypoints: ["@Gate", ~]}
children:
  - {name: P1, base: markers/spawn_right, at: [6, 1.2, 0]}
  - {name: P2, base: markers/spawn_right, at: [7, 1.2, 0]}
  - {name: P3, base: markers/spawn_right, at: [8, 1.2, 0]}
  - {name: P4, base: markers/spawn_right, at: [9, 1.2, 0]}
  - {name: Gate, base: markers/waypoint, at: [4, 3, 0],
     Waypoint: {Index: 1, Difficulty: 2, Elite: true, SpawnPoints: ["@P1", "@P2", "@P3", "@P4"]}}
  - {base: markers/waypoint, at: [20, 3, 0], Waypoint: {Index: 2}}
)");
    const Ref<Waypoint> gate = Find<Waypoint>("Gate");
    EXPECT_TRUE(gate->ScriptBlocked && gate->Blocker);
    EXPECT_EQ(gate->EventOnReach, "EventScalableWP");
    // No enemies are alive yet, but that alone must not open the gate: it stays shut until it has
    // been reached and its pack has fallen.
    RunSteps(5);
    EXPECT_TRUE(gate->ScriptBlocked);

    gate->OnReach();
    RunSteps(1);
    ASSERT_EQ(Mission().spawnedEnemies.size(), 1u);
    // Copied rather than referenced, because the mission removes the group once its members are
    // dead, and the loop below kills them.
    const auto pack = Mission().spawnedEnemies[0].members;
    ASSERT_GE(pack.size(), 2u);
    EXPECT_TRUE(gate->ScriptBlocked);
    for (const Ref<CharController>& enemy : pack) enemy->DoDmg(enemy->CurrentLife + 1000);
    ASSERT_TRUE(RunUntil([&] { return !gate->ScriptBlocked; }, 5));
    EXPECT_TRUE(Mission().spawnedEnemies.empty());

    Mission().Validate();
    EXPECT_FALSE(TookError("spawn points"));
    // Four spawn points pass the check; with three left the same gate is reported by name.
    gate->SpawnPoints.pop_back();
    Mission().Validate();
    EXPECT_TRUE(TookError("Gate has fewer spawn points"));
}

}  // namespace
