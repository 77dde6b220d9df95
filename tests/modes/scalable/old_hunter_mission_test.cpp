/*
 * Drives the old hunter's mission through its script's events and fields and checks what the
 * script does to the people in it. Two tests look at the make-up of the troop and at the wounded
 * soldiers met early on. The others run for one hero and for two: ReachTheFight brings the script
 * to the moment the last fight starts, then one test knocks the troop out and the other lets the
 * time run out. Both read the purse before the ending and hand that figure to ExpectOneEnding,
 * which checks the reward against it.
 */
#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/script_controller.h"
#include "core/qarn_resources.h"
#include "modes/challenges/cgm.h"
#include "modes/scalable/ls_old_dude_scalable.h"
#include "support/mission_test.h"

namespace {

using OldHunterRescueTest = MissionTest<LS_OldDudeScalable>;
using Hunter = LS_OldDudeScalable;

TEST_F(OldHunterRescueTest, TheTroopAtTheHutIsTheMixedPackOfTheLevelsStepWithoutThoseWhoHangBack) {
    // The wave rises with the level but not one for one, as 44 gives 13 and 45 gives 16. At 60 it
    // is back to 1, the wave of level 30.
    const std::pair<int, int> cases[] = {{30, 1}, {44, 13}, {45, 16}, {59, 28}, {60, 1}};
    for (const auto& [level, wave] : cases) EXPECT_EQ(Hunter::TroopWave(level), wave) << level;
    // Level 60 is left out because it has the same wave as 30.
    for (int level = 30; level < 60; ++level) {
        for (const Ref<GameObject>& kind :
             CGM::GenerateEnemiesArena(Hunter::TroopWave(level), false, -1, Hunter::TroopExclusions())) {
            for (const ScalableNPC excluded : Hunter::TroopExclusions())
                ASSERT_NE(kind, QarnResources::GetScalableNPC(excluded)) << level;
        }
    }
}

TEST_F(OldHunterRescueTest, TheWoundedLimpWithAFifthOfTheirLifeAndStillFight) {
    Arrive("OldDudeScalable");
    Mission().SpecEvent01();
    Mission().SpecEvent02();
    RunSeconds(0.5f);
    const std::vector<Ref<CharController>> wounded = LevelSettings::GetActiveEnemies();
    ASSERT_EQ(wounded.size(), 3u);
    for (const Ref<CharController>& soldier : wounded) {
        // The share is rounded up, so a soldier with any life at all keeps at least one point. At
        // a fifth, a MaxLife of 103 gives 20.6 and so 21.
        EXPECT_EQ(soldier->CurrentLife, static_cast<int>(std::ceil(soldier->MaxLife * Hunter::WOUNDED_LIFE)));
        EXPECT_TRUE(soldier->RunningNotAllowed);
        EXPECT_EQ(soldier->WalkAnimationOverride, Mission().hurtWalkAnim);
        EXPECT_TRUE(soldier->GetComponent<AIController>()->Enabled());
    }
}

/// The heroes at the hut, through the greeting, until he has started on the troop.
class OldHunterRescueFightTest : public OldHunterRescueTest, public testing::WithParamInterface<int> {
protected:
    void ReachTheFight() {
        if (GetParam() == 2) AddSecondPlayer(CharClass::Mage);
        Arrive("OldDudeScalable");
        // Straight to the last stretch before the hut, with the path behind them cleared.
        Mission().MoveToWPLayer(ScalableLevelScript::MAIN_LAYER, {86, 1.2f, 0});
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
        RunSeconds(0.5f);
        // Whoever still stands on the path is felled first, so that the troop is not mixed up with
        // them later.
        KnockOutAll();
        RunSeconds(0.5f);
        Mission().FinalSceneEvent();
        RunSteps(2);
        ASSERT_TRUE(LevelSettings::IsScriptActive());
        ASSERT_TRUE(Mission().oldDude->Object().ActiveInHierarchy());
        ASSERT_GE(Mission().lastEnemiesSpawned.size(), 1u);
        for (int player = 0; player < GetParam(); ++player) {
            EXPECT_TRUE(Hero(player).CantBeAttacked);
            EXPECT_TRUE(Hero(player).CantBeTargetedByAI);
        }
        ASSERT_TRUE(RunUntil(
            [] { return Mission().oldDude->CalculatedLevel == 30 + Hunter::HUNTER_LEVEL_BONUS; }, 10));
        // The flag marks the start of the fight: by then the hunter and the troop must have passed
        // from their script controllers to their own AI.
        ASSERT_TRUE(RunUntil([] { return Mission().finalEncounter; }, 20));
        EXPECT_TRUE(Mission().oldDude->GetComponent<AIController>()->Enabled());
        for (const Ref<GameObject>& enemy : Mission().lastEnemiesSpawned) {
            EXPECT_TRUE(enemy->GetComponent<AIController>()->Enabled());
            EXPECT_FALSE(enemy->GetComponent<ScriptController>()->Enabled());
        }
    }

    // Takes the purse as it was before the reward. The comparison is exact, so a reward paid a
    // second time within the half second would fail it just as a missing one would.
    void ExpectOneEnding(int coins) {
        ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 10));
        AcceptRewards();
        ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
        RunSeconds(0.5f);
        // Each hero's share goes to the purse.
        EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS * GetParam());
    }
};

TEST_P(OldHunterRescueFightTest, WhenHeHasBeatenThemAllNobodyFleesAndHeLaughs) {
    ReachTheFight();
    const int coins = Record().coins;
    for (const Ref<GameObject>& enemy : Mission().lastEnemiesSpawned)
        StoryScript::KnockOut(enemy->GetComponent<CharController>(), Mission().oldDude);
    RunSteps(2);
    EXPECT_FALSE(Mission().finalEncounter);
    // The timer is still under a second, which shows that the knockouts ended the fight and not
    // the limit.
    EXPECT_LT(Mission().finalEncounterTimer, 1);
    ExpectOneEnding(coins);
}

TEST_P(OldHunterRescueFightTest, AfterTheLimitTheSurvivorsRunOffAndStayPuppetsThroughTheEnding) {
    ReachTheFight();
    const int coins = Record().coins;
    // He blocks every blow while he fights.
    RunSteps(2);
    const int life = Mission().oldDude->CurrentLife;
    Strike(LevelSettings::GetActiveEnemies().front(), *Mission().oldDude, AttackId::Strike4);
    EXPECT_EQ(Mission().oldDude->CurrentLife, life);
    // None of the troop can fall, so the fight runs to its limit.
    for (const Ref<GameObject>& enemy : Mission().lastEnemiesSpawned)
        enemy->GetComponent<CharController>()->CantBeAttacked = true;
    // Kept from before the limit, so that the same soldier can be followed through his flight and
    // the ending.
    const Ref<GameObject> survivor = Mission().lastEnemiesSpawned.front();
    ASSERT_TRUE(RunUntil([] { return !Mission().finalEncounter; }, Hunter::FIGHT_LIMIT + 1));
    EXPECT_GT(Mission().finalEncounterTimer, Hunter::FIGHT_LIMIT);
    const float x = survivor->LocalPosition().x;
    RunSeconds(1);
    // He must gain more than one unit of x within the second, so standing still or running the
    // other way fails.
    EXPECT_GT(survivor->LocalPosition().x, x + 1);
    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 10));
    // The popup is up by now, and he must not have been given back to his AI in the meantime.
    EXPECT_TRUE(survivor->GetComponent<ScriptController>()->Enabled());
    EXPECT_FALSE(survivor->GetComponent<AIController>()->Enabled());
    EXPECT_TRUE(Mission().oldDude->CantBeAttacked);
    ExpectOneEnding(coins);
}

INSTANTIATE_TEST_SUITE_P(Heroes, OldHunterRescueFightTest, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Alone" : "InAPair"; });

}  // namespace
