/*
 * Checks two scenes of the mines: the shaft, where two waves must fall before the lift rises, and
 * the hall, where the mage can only be hurt by his own golem's bolts. Each test goes through
 * Arrive, which returns once the level is no longer paused, and then places the heroes by hand and
 * calls or provokes the script's events. PullTheRopeAndBeatBothWaves and MeetTheMage carry a test
 * to the point where the lift or the fight begins.
 */
#include "ai/ai_controller.h"
#include "camera_fx/global_vars.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "levels/later/ls_mines03.h"
#include "levels/later/ls_mines15.h"
#include "levels/opening/ls_town_script.h"
#include "support/fight_test.h"
#include "text/loc_mid.h"

namespace {

/// Loads a scene of the mines as the story arrives in it.
class MinesTest : public FightTest {
protected:
    void Arrive(const std::string& scene, Difficulty difficulty = Difficulty::Normal) {
        // Written before the load, so that the scene is set up with it; the mage's full life in
        // the hall depends on it.
        Record().difficulty = ToInt(difficulty);
        World::LoadSceneNow(scene);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
    }

    // Strikes only those who are active at the moment, so callers repeat it while more keep
    // coming.
    static void KnockOutAll() {
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
            if (!enemy->IsDead()) StoryScript::KnockOut(enemy);
        }
    }
};

// Nothing cuts armour before the village's smith forges the eberen weapon, and nothing cuts shields before
// the ruins.
TEST_F(MinesTest, NoEnemyOfTheMinesWearsArmourOrAShield) {
    for (const std::string scene : {"MinesShaft", "MinesBoss"}) {
        Arrive(scene);
        std::vector<Ref<GameObject>> templates;
        // Inactive waypoints are included, or enemies of waves that have not been set off would be
        // missed.
        for (const Ref<Waypoint>& waypoint : World::FindComponents<Waypoint>(Search::IncludeInactive)) {
            for (const Ref<GameObject>& enemy : waypoint->EnemiesToSpawn)
                if (enemy->IsTemplate()) templates.push_back(enemy);
        }
        // In the hall the script is of another type, the cast gives null and nothing is added.
        if (const auto shaft = LevelScript::Instance.As<LS_Mines15>())
            templates.push_back(shaft->crawlerTemplate);
        for (const Ref<GameObject>& made : templates)
            LevelSettings::SpawnAICharacter(made, LevelSettings::SPT()->TransformPoint({0, 1.2f, 0}));
        RunSteps(2);
        for (const Ref<CharController>& enemy :
             World::FindComponents<CharController>(Search::IncludeInactive)) {
            if (enemy->IsCharPlayer()) continue;
            EXPECT_EQ(enemy->ArmorPoints, 0) << scene << ": " << enemy->Object().Path();
            EXPECT_EQ(enemy->ShieldPoints, 0) << scene << ": " << enemy->Object().Path();
        }
    }
}

class ShaftTest : public MinesTest {
protected:
    static LS_Mines15& Shaft() { return *LevelScript::Instance.As<LS_Mines15>(); }
    static float LiftHeight() { return Shaft().liftPlatform->LocalPosition().y; }

    /// Up to the moment when the second wave is beaten.
    void PullTheRopeAndBeatBothWaves() {
        // EventEnd has to come first, since it leaves the rope's trigger active; the next event
        // then stands for the pull itself.
        Shaft().EventEnd();
        ASSERT_TRUE(Shaft().trigger->Object().ActiveSelf());
        Shaft().EventRopeActive();
        for (int wave = 1; wave <= 2; ++wave) {
            // Each wave is two strong. Knocking out the first brings the second, and knocking out
            // the second sets the lift free, so on return the ride is about to begin.
            ASSERT_TRUE(RunUntil([] { return LevelSettings::NumAlive() == 2; })) << wave;
            const float height = LiftHeight();
            RunSeconds(1);
            // Compared exactly, because the lift may not move at all while a wave lives.
            EXPECT_EQ(LiftHeight(), height) << wave;
            EXPECT_FALSE(LevelSettings::IsScriptActive()) << wave;
            KnockOutAll();
        }
    }
};

TEST_F(ShaftTest, TheFirstWaveWaitsForTheLivingAndTheLiftWaitsForTheSecond) {
    Arrive("MinesShaft");
    const Ref<CharController> straggler = Spawn("crawler", 4);
    Shaft().EventRopeActive();
    RunSeconds(3);
    // Three seconds after the pull the straggler is still the only one; two steps after his fall
    // the wave of two is there.
    EXPECT_EQ(LevelSettings::GetActiveEnemies().size(), 1u);
    StoryScript::KnockOut(straggler);
    RunSteps(2);
    EXPECT_EQ(LevelSettings::NumAlive(), 2);
}

TEST_F(ShaftTest, TheLiftCarriesTheHeroesUpToItsTopAndEndsTheLevel) {
    AddSecondPlayer(CharClass::Archer);
    Arrive("MinesShaft");
    Hero(0).Object().SetLocalPosition({40, 1.2f, 0});
    Hero(1).Object().SetLocalPosition({48, 1.2f, -1});
    // The gallery's crawlers come as the camera passes.
    for (int frame = 0; frame < 180; ++frame) {
        // Any crawler left alive would raise the count to three and keep the wait for exactly two
        // from ending.
        KnockOutAll();
        RunFrames(1);
    }
    const float progress = Record().gameDonePercentage;
    const float start = LiftHeight();
    const std::array<float, 2> heights{Position(0).y, Position(1).y};
    PullTheRopeAndBeatBothWaves();

    ASSERT_TRUE(RunUntil(LevelSettings::IsScriptActive, 1));
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 15));
    // The lift stops exactly at its top, and each hero must have risen as far as it did: from -10,
    // for example, that would be 7.28.
    EXPECT_EQ(LiftHeight(), -2.72f);
    for (int player = 0; player < 2; ++player)
        EXPECT_NEAR(Position(player).y - heights.at(player), -2.72f - start, 0.05f);
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "MinesBoss");
}

TEST_F(ShaftTest, ALiftAlreadyAboveItsTopGoesThereAtOnce) {
    Arrive("MinesShaft");
    // At -1 it is already higher than its top of -2.72, so there is no climb to wait for and it is
    // set there within a tenth of a second.
    Shaft().liftPlatform->SetLocalPosition({44, -1, 0});
    PullTheRopeAndBeatBothWaves();
    ASSERT_TRUE(RunUntil([] { return LiftHeight() == -2.72f; }, 0.1f));
    // The level still ends only after a pause: not yet 0.4 seconds after the lift's arrival, but
    // by 0.6.
    RunSeconds(0.4f);
    EXPECT_FALSE(LevelSettings::IsFinishing());
    EXPECT_TRUE(RunUntil(LevelSettings::IsFinishing, 0.2f));
}

class HallTest : public MinesTest {
protected:
    static LS_Mines03& Hall() { return *LevelScript::Instance.As<LS_Mines03>(); }
    static CharController& Mage() { return *Hall().bossVererud->GetComponent<CharController>(); }
    static CharController& Golem() { return *Hall().bossGolem->GetComponent<CharController>(); }
    static bool HintShown() { return World::Find("Hint1", Search::IncludeInactive)->ActiveSelf(); }

    /// Through his speech and summoning, with the golem held where it lands.
    void MeetTheMage() {
        // The camera follows to the hall, past the gallery's creatures and the guard.
        Hero().Object().SetLocalPosition({87.8f, 1.2f, 0});
        // The knocking out is part of the condition, so those who turn up on the way are cleared
        // as well until the mage's scene begins.
        ASSERT_TRUE(RunUntil([] {
            KnockOutAll();
            return LevelSettings::IsScriptActive();
        }));
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 40));
        Golem().myAIController->SetEnabled(false);
    }

    /// Charges the golem until it lets its bolt go at the hero, standing at x.
    void Discharge(float x) {
        Hero().Object().SetLocalPosition({x, 1.2f, 0});
        RunSteps(2);
        // The blows cost the golem life, and its return to the full amount is the sign that the
        // charge has been let go. The two seconds after it leave the bolt time to strike.
        for (int hit = 0; hit < 5; ++hit) Strike(&Hero(), Golem(), AttackId::Strike1);
        ASSERT_TRUE(RunUntil([] { return Golem().CurrentLife == Golem().MaxLife; }));
        RunSeconds(2);
    }

    // Where the hero stands decides who is struck: from here the bolt meets the mage on its way,
    // while at 92.3 the hero takes it himself and the mage loses nothing.
    static constexpr float BEHIND_THE_MAGE = 87.8f;
    static constexpr float BEFORE_THE_MAGE = 92.3f;
};

struct HallCase {
    Difficulty difficulty;
    // Has to be a multiple of 100, the price of one bolt, or the loop over the bolts would end
    // with the mage still alive.
    int life;
    bool hint;
};

class HallDifficulties : public HallTest, public testing::WithParamInterface<HallCase> {};

TEST_P(HallDifficulties, NoBlowHurtsTheMageButEachOfHisGolemsBoltsTakesAHundred) {
    const HallCase& wanted = GetParam();
    Arrive("MinesBoss", wanted.difficulty);
    EXPECT_EQ(Mage().MaxLife, wanted.life);
    MeetTheMage();
    EXPECT_EQ(HintShown(), wanted.hint);

    Hero().Object().SetLocalPosition({89.3f, 1.2f, 0});
    for (const int attack :
         {AttackId::Strike1, AttackId::Strike4, AttackId::Superstrike, AttackId::JumpStrike})
        EXPECT_EQ(Strike(&Hero(), Mage(), attack), HitReaction::Blocked);
    EXPECT_EQ(LifeLost(Mage()), 0);

    const float progress = Record().gameDonePercentage;
    // A life of 200 takes two bolts and one of 300 takes three; the last brings him to exactly
    // zero.
    for (int bolt = 1; bolt * 100 <= wanted.life; ++bolt) {
        Discharge(BEHIND_THE_MAGE);
        EXPECT_EQ(LifeLost(Mage()), 100 * bolt);
        // On easy the hint goes with the first bolt that hits him; on normal it was not shown to
        // begin with.
        EXPECT_FALSE(HintShown());
    }
    EXPECT_TRUE(Mage().IsDead());
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 6));
    EXPECT_EQ(Persistence::GetVar(LS_Town_Script::sTownStage), 2);
    EXPECT_EQ(Persistence::GetVar(LS_Town_Script::sSmithStage), 2);
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.MinesEntrance"), 1);
    // Counted and not just looked up, so an entry written twice fails too.
    EXPECT_EQ(std::ranges::count(Record().journal.at(LocMID::MM_QUEST_MAIN), LocMID::MM_JRN_Entry7), 1);
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "GlobalMap");
}

INSTANTIATE_TEST_SUITE_P(Mines, HallDifficulties,
                         testing::Values(HallCase{Difficulty::Easy, 200, true},
                                         HallCase{Difficulty::Normal, 300, false}),
                         [](const auto& each) {
                             return each.param.difficulty == Difficulty::Easy ? "Easy" : "Normal";
                         });

TEST_F(HallTest, ABoltThatStrikesAHeroSparesTheMageAndKeepsTheHint) {
    Arrive("MinesBoss", Difficulty::Easy);
    MeetTheMage();
    Discharge(BEFORE_THE_MAGE);
    EXPECT_GT(LifeLost(Hero()), 0);
    EXPECT_EQ(LifeLost(Mage()), 0);
    EXPECT_TRUE(HintShown());
}

TEST_F(HallTest, NobodyCanWalkToTheOreLift) {
    Arrive("MinesBoss");
    MeetTheMage();
    Hero().Object().SetLocalPosition({92, 1.2f, 0});
    Play("+right 400 -right");
    // Starting at 92 and held to the right all that time, he would pass this mark if nothing
    // stopped him.
    EXPECT_LT(Position().x, 98.5f);
    EXPECT_FALSE(LevelSettings::IsFinishing());
}

TEST_F(HallTest, TheOreLiftGoesWhenBothStandInItAndTakesThemTenDown) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("MinesBoss");
    // Keeps the next level from being loaded while the ride is still being watched.
    LevelSettings::Instance->TimeToWaitBeforeNextLevel = 20;
    const Vec3 inTheCage = Hall().Lift->LocalPosition() + Vec3(0, 1.2f, 0);
    const auto moveTo = [&](int player, const Vec3& place) {
        Hero(player).Object().SetLocalPosition(place);
        RunSteps(5);
    };
    // The first hero goes in and out again before the second enters, so both have been in the
    // lift, but not together, and that must not start it.
    moveTo(0, inTheCage);
    moveTo(0, {92, 1.2f, 0});
    moveTo(1, inTheCage);
    EXPECT_FALSE(LevelSettings::IsFinishing());

    const float liftAt = Hall().Lift->LocalPosition().y;
    moveTo(0, inTheCage + Vec3(0.8f, 0, -0.6f));
    EXPECT_TRUE(LevelSettings::IsFinishing());
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // moveTo has already run five steps, so this is about the hundredth, and the lift is halfway.
    // The 150 steps that follow go well past the end of the ride, where it must rest ten down.
    RunSteps(95);
    EXPECT_NEAR(Hall().Lift->LocalPosition().y, liftAt - 5, 0.2f);
    RunSteps(150);
    EXPECT_NEAR(Hall().Lift->LocalPosition().y, liftAt - 10, GlobalVars::RoundingStep);
    // Still standing on its floor, 0.35 up.
    for (int player = 0; player < 2; ++player)
        EXPECT_NEAR(Position(player).y - Hall().Lift->LocalPosition().y, 0.35f + 1.15f, 0.05f);
}

}  // namespace
