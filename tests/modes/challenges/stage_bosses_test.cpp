#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "ai/bosses/special_fireboss.h"
#include "camera_fx/fx_lightning_effect.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "items/level_exp.h"
#include "modes/challenges/bosses/ls_cgm_fire_boss.h"
#include "modes/challenges/cgm.h"
#include "support/fight_test.h"
#include "ui/gui_driver.h"

namespace {

/// A stage boss's level as the camp's board starts it, at the cap of the record's stage.
template <class Script>
class StageBossTest : public FightTest {
protected:
    StageBossTest() { Persistence::Instance->gameMode = GameMode::Challenges; }

    static Script& Level() { return *LevelScript::Instance.As<Script>(); }

    void Arrive(const char* scene, int stage = 1) {
        const int level = (stage + 1) * CGM::LEVELS_PER_STAGE;
        Record().charLevel = level;
        Persistence::SetVar(CGM::VarStage, static_cast<float>(stage));
        Persistence::SetVar("CGM.Level", static_cast<float>(level));
        World::LoadSceneNow(scene);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        RunSeconds(0.5f);
    }

    static int Lightnings() { return static_cast<int>(World::FindComponents<FXLightningEffect>().size()); }
    static int Meteors() {
        return static_cast<int>(World::FindComponents<Script_ZuzodiMeteorAttack>().size());
    }
};

using FireBossTest = StageBossTest<LS_CGMFireBoss>;

TEST_F(FireBossTest, TheStageEndLiftsAndStrikesTheHeroesAndTradesTheirSkillsForDovirezizOnce) {
    AddSecondPlayer(CharClass::Mage);
    for (int player : {0, 1}) {
        Record(player).perks = 0b1011;
        Record(player).skillPoints = 3;
    }
    Record(0).charLevel = Record(1).charLevel = 75;
    Arrive("CGMFireBossLevel", 2);
    Record(0).charLevel = 75;
    std::array<PersDataProc, 2> before{Record(0).proc, Record(1).proc};
    const int coins = Record().coins;
    const float ground = Position().y;

    // He reports an empty health on every blow that lands on the wreck.
    Level().EndEvent();
    RunSeconds(1);
    Level().EndEvent();
    RunSeconds(1.1f);
    EXPECT_TRUE(Hero().physComp->Disable);

    // A strike on each of the countdown's first four seconds, for each hero, once they have risen.
    int strikes = 0;
    float highest = 0;
    for (int step = 0; step < 7 * 50; ++step) {
        const int was = Lightnings();
        RunSteps(1);
        strikes += std::max(0, Lightnings() - was);
        highest = std::max(highest, Position().y - ground);
    }
    EXPECT_EQ(strikes, 4 * 2);
    EXPECT_NEAR(highest, CGMBossLevelScript::RISE_SECONDS, 0.1f);
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 2);

    RunSeconds(1.5f);
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 3);
    for (int player : {0, 1}) {
        EXPECT_EQ(Record(player).perks, 0u);
        // What the stage pays brings the next level, and its skill point.
        EXPECT_EQ(Record(player).charLevel, 76);
        EXPECT_EQ(Record(player).skillPoints, 1);
        for (int branch = 0; branch < PersDataProc::BRANCH_COUNT; ++branch)
            EXPECT_EQ(Record(player).proc.DovirezizPoints[branch],
                      before[player].DovirezizPoints[branch] + 1);
        EXPECT_EQ(Record(player).proc.DovirezizPower, before[player].DovirezizPower + 4);
    }
    EXPECT_EQ(Record().coins, coins + 2 * CGMBossLevelScript::STAGE_COINS);

    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 3));
    EXPECT_FALSE(LevelSettings::IsFinishing());
    RunSeconds(1.1f);
    pad.Tap(PadElement::A);
    RunFrames(2);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 1));
    RunSeconds(3);
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 3);
}

TEST_F(FireBossTest, HeComesDownBeyondTheSquareAndDriftsIntoItThenTheFightBegins) {
    Arrive("CGMFireBossLevel");
    CharController& boss = *Level().boss;
    Level().EncounterEvent();
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    RunSteps(2);
    const Vec3 start = boss.Object().LocalPosition();
    RunSteps(50);
    const Vec3 after = boss.Object().LocalPosition();
    EXPECT_NEAR(start.y - after.y, LS_CGMFireBoss::DESCENT_SPEED, 0.1f);
    EXPECT_NEAR(start.x - after.x, LS_CGMFireBoss::DRIFT_SPEED, 0.1f);
    EXPECT_NEAR(after.z, start.z, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return !Level().bossMoving; }, 10));
    EXPECT_LE(boss.Object().LocalPosition().x, LS_CGMFireBoss::ARENA_EDGE);
    EXPECT_TRUE(boss.IsGrounded());
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    RunSeconds(1.1f);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    EXPECT_FALSE(Level().initialLanding);
}

TEST_F(FireBossTest, AFlightBringsFiveMeteorsAndThenHeLandsOnAHeroUnhealed) {
    Arrive("CGMFireBossLevel");
    CharController& boss = *Level().boss;
    Level().EncounterEvent();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 12));
    // He and his meteors would wear the hero down before the flight is over.
    Hero().CantBeAttacked = true;
    boss.DoDmg(boss.LifeUnit() + 1);
    const int life = boss.CurrentLife;
    boss.GetComponent<Special_Fireboss>()->InitFlyingSequence();
    ASSERT_TRUE(RunUntil([&] { return !boss.Object().ActiveSelf(); }, 5));
    EXPECT_EQ(Level().bombardment, LS_CGMFireBoss::METEORS_PER_FLIGHT);

    int meteors = 0;
    for (int step = 0; step < 15 * 50; ++step) {
        const int was = Meteors();
        RunSteps(1);
        meteors += std::max(0, Meteors() - was);
    }
    EXPECT_EQ(meteors, LS_CGMFireBoss::METEORS_PER_FLIGHT);
    ASSERT_TRUE(boss.Object().ActiveSelf());
    EXPECT_TRUE(Level().bossMoving);
    EXPECT_NEAR(boss.Object().LocalPosition().x, Position().x, 0.01f);
    EXPECT_NEAR(boss.Object().LocalPosition().z, Position().z, 0.01f);

    // Switched off and on again, he keeps what he had lost.
    ASSERT_TRUE(RunUntil([&] { return !Level().bossMoving; }, 10));
    EXPECT_EQ(boss.CurrentLife, life);
    EXPECT_TRUE(boss.bCanControl);
}

TEST_F(FireBossTest, TheEncounterBombardmentLastsUntilHisSoldiersAreBeaten) {
    Arrive("CGMFireBossLevel");
    Level().EncounterEvent();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 12));
    Level().BombardEncounterEvent();
    EXPECT_EQ(LevelSettings::NumAlive(), 3);
    RunSeconds(5.1f);
    RunSeconds(5.1f);
    EXPECT_GT(Meteors(), 0);
    EXPECT_GE(Level().bombardment, LS_CGMFireBoss::UNTIL_CLEAR);
    for (const Ref<GameObject>& soldier : Level().enemiesEncounter)
        soldier->GetComponent<CharController>()->DoDmg(100000);
    RunSeconds(5);
    EXPECT_EQ(Level().bombardment, -1);
    RunSeconds(1.6f);
    EXPECT_TRUE(Level().boss->Object().ActiveSelf());
    EXPECT_NEAR(Level().boss->Object().LocalPosition().x, Position().x, 2);
}

}  // namespace
