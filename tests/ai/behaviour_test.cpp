/*
 * Checks how bosses and enemies derive their life, armour and shields, and what a boss reports to
 * its level. Each test loads a small scene, spawns a character with the behaviour under test, and
 * compares its numbers after a step or a direct call. The values a behaviour reads, such as the
 * player's level or the level's tier, are set before the spawn.
 */
#include "ai/bosses/special_random_boss.h"
#include "ai/brain_test.h"
#include "core/save/persistence.h"
#include "modes/challenges/scalable_enemy.h"

namespace {

// Appends a word for each message, so one comparison shows both their order and any repeat.
class LS_TavernStandIn : public LS_Recorder {
public:
    std::string reports;

    static void Describe(TypeInfo<LS_TavernStandIn>& type) {
        type.Inherits<LS_Recorder>();
        type.Handlers(MEMBER(BossEvent), MEMBER(Event1000));
    }
    void BossEvent() { reports += "unit "; }
    void Event1000() { reports += "death "; }
};
REGISTER_COMPONENT(LS_TavernStandIn);

using BehaviourTest = BrainTest;

TEST_F(BehaviourTest, TheTavernBossReportsHisDeathOnce) {
    EnterYard("LS_TavernStandIn: {}");
    const Ref<CharController> boss = Spawn(8, 0, "AIController: {}\nSpecial_TavernBerserkerBoss: {}")->cc();
    RunSteps(2);
    // Five blows may produce two messages in all: the last two must add nothing to the report.
    for (const int damage : {50, 50, 400, 10, 0}) boss->DoDmg(damage);
    EXPECT_EQ(LevelScript::Instance.As<LS_TavernStandIn>()->reports, "unit death ");
}

TEST_F(BehaviourTest, ASkeletonToughensWithThePlayerAndNeverHasNegativeArmour) {
    struct Case {
        int level, life, grownLife, armour;
    };
    Record().WeaponRollAttributes = {WeaponRollAttribute::Armor};
    EnterField();
    // Levels 14 and 15 leave life as it was, 24 adds 100 and 25 adds 200. Level 14 is there to
    // show that armour stops at 0.
    for (const Case& c : {Case{14, 500, 500, 0}, {15, 100, 100, 0}, {24, 300, 400, 1}, {25, 500, 700, 2}}) {
        Record().charLevel = c.level;
        const Ref<CharController> skeleton = Spawn(8, 0, "AIController: {}\nSpecial_SkelwarOrd: {}")->cc();
        // Set after the spawn and before the first step, so this is the life that the growth
        // starts from.
        skeleton->MaxLife = skeleton->CurrentLife = c.life;
        RunSteps(1);
        EXPECT_EQ(skeleton->MaxLife, c.grownLife) << c.level;
        EXPECT_EQ(skeleton->ArmorPoints, c.armour) << c.level;
    }
}

TEST_F(BehaviourTest, ARandomBossIsSizedByItsStage) {
    EnterField();
    // From stage 0 to 2 each stage adds 200 life; stage 5 has 800, not the 1200 that the same
    // steps would give.
    const std::array<int, 4> cases[] = {{0, 200, 0, 0}, {1, 400, 1, 0}, {2, 600, 3, 3}, {5, 800, 4, 4}};
    for (const auto& [stage, life, armour, shields] : cases) {
        const Ref<CharController> boss = Spawn(8, 0, "AIController: {}\nSpecial_RandomBoss: {}")->cc();
        boss->GetComponent<Special_RandomBoss>()->Calculate(stage);
        EXPECT_EQ(std::tie(boss->CurrentLife, boss->ArmorPoints, boss->ShieldPoints),
                  std::tie(life, armour, shields));
    }
}

TEST_F(BehaviourTest, AScalableEnemySplitsItsLifeIntoBarsByTheMissionsLevel) {
    struct Case {
        int tier;
        bool largeBars, elite;
        int level, life, barSize, shields;
    };
    // The second and third rows differ in `largeBars` alone: life stays 800 while the bar size
    // goes from 2 to 4, which halves the number of bars. The elite row is raised from level 60 to
    // 66 and gains two shields.
    const Case cases[] = {{30, false, false, 30, 200, 1, 0},
                          {90, false, false, 90, 800, 2, 0},
                          {90, true, false, 90, 800, 4, 0},
                          {120, false, false, 120, 1000, 2, 0},
                          {60, false, true, 66, 800, 2, 2}};
    Persistence::Instance->gameMode = GameMode::Challenges;
    EnterField();
    for (const Case& c : cases) {
        LevelSettings::Instance->LevelTier = c.tier;
        // Doubled braces come out of `fmt::format` as single ones, so the text ends in
        // {TryToMinimizeHealth: true} or the same with false.
        const Ref<CharController> enemy =
            Spawn(8, 0,
                  fmt::format("AIController: {{}}\nScalableEnemy: {{TryToMinimizeHealth: {}}}", c.largeBars))
                ->cc();
        // Has to come before the first step, in which the enemy's numbers are settled.
        if (c.elite) enemy->GetComponent<ScalableEnemy>()->SetElite();
        RunSteps(1);
        EXPECT_EQ(
            std::tuple(enemy->CalculatedLevel, enemy->MaxLife, enemy->LifeMultiplicator, enemy->ShieldPoints),
            std::tuple(c.level, c.life, c.barSize, c.shields));
        EXPECT_EQ(enemy->Exp % 30, 0);
    }
}

}  // namespace
