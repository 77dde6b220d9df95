/*
 * Plays the three stage bosses' levels in simulated steps. A shared fixture writes stage and level
 * into the record, loads the scene and waits until the level runs; the tests then fire the level's
 * events directly, let time pass and read the script's state. What the level takes from the record
 * has to be written before the scene loads, and heroes are made untouchable where a fight would
 * wear them down. Rewards, achievements, saving and defeat are checked first, then the rules of
 * each boss's own fight.
 */
#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "ai/bosses/special_fireboss.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/fx_lightning_effect.h"
#include "characters/inclined_physics.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/script_controller.h"
#include "engine/render/model_renderer.h"
#include "items/level_exp.h"
#include "levels/story_script.h"
#include "modes/challenges/bosses/ls_cgm_fire_boss.h"
#include "modes/challenges/bosses/ls_cgm_ship_boss.h"
#include "modes/challenges/bosses/ls_cgm_tree_boss.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/ls_zeru_camp.h"
#include "support/fight_test.h"
#include "ui/gui_driver.h"

namespace {

/// A stage boss's level as the camp's board starts it, at the cap of the record's stage.
template <class Script>
class StageBossTest : public FightTest {
protected:
    StageBossTest() { Persistence::Instance->gameMode = GameMode::Challenges; }

    // Looks the script up on each call, because Arrive loads a scene and a reference kept from
    // before would belong to the previous level.
    static Script& Level() { return *LevelScript::Instance.As<Script>(); }

    // Stage 1 arrives at twice LEVELS_PER_STAGE, the top of that stage. Sets the first hero's
    // level in the record and the mission's level in the variables, both before the load. It then
    // waits out the opening pause and gives the heroes half a second to settle.
    void Arrive(const char* scene, int stage = 1) {
        const int level = (stage + 1) * CGM::LEVELS_PER_STAGE;
        Record().charLevel = level;
        Persistence::SetVar(CGM::VarStage, static_cast<float>(stage));
        Persistence::SetVar(CGMMissionRecord::VarLevel, static_cast<float>(level));
        World::LoadSceneNow(scene);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        RunSeconds(0.5f);
    }

    /// In the game's own time, which runs a little faster than real time.
    void RunGameSeconds(float seconds) { RunSteps(RoundToInt(seconds / Clock::STEP)); }

    // Counts the bolts alive at this moment. Bolts vanish by themselves, so tests compare the
    // count before and after a step to find the new ones.
    static int Lightnings() { return static_cast<int>(World::FindComponents<FXLightningEffect>().size()); }
    static int Meteors() {
        return static_cast<int>(World::FindComponents<Script_ZuzodiMeteorAttack>().size());
    }
};

using FireBossTest = StageBossTest<LS_CGMFireBoss>;

TEST_F(FireBossTest, TheStageEndLiftsAndStrikesTheHeroesAndTradesTheirSkillsForDovirezizOnce) {
    AddSecondPlayer(CharClass::Mage);
    for (int player : {0, 1}) {
        // Three perks and three unspent points for each hero give the stage's end something to
        // take away.
        Record(player).perks = 0b1011;
        Record(player).skillPoints = 3;
    }
    Record(0).charLevel = Record(1).charLevel = 75;
    Arrive("CGMFireBossLevel", 2);
    // Arrive has just raised the first hero's level to the stage's cap, so it is put back to match
    // the second hero's 75.
    Record(0).charLevel = 75;
    std::array<PersDataProc, 2> before{Record(0).proc, Record(1).proc};
    const int coins = Record().coins;
    const float ground = Position().y;

    // He reports an empty health on every blow that lands on the wreck.
    Level().EndEvent();
    RunSeconds(1);
    // The second call comes while the first ending is already running and must not start another:
    // the counts of strikes, points and coins below would come out doubled.
    Level().EndEvent();
    RunSeconds(1.1f);
    // By now the ending has taken the heroes out of the physics, so that it can lift them.
    EXPECT_TRUE(Hero().physComp->Disable);

    // A strike on each of the countdown's first four seconds, for each hero, once they have risen.
    int strikes = 0;
    float highest = 0;
    // Fifty steps make a second of game time, so this watches seven seconds in steps fine enough
    // to see each new bolt.
    for (int step = 0; step < 7 * 50; ++step) {
        const int was = Lightnings();
        RunSteps(1);
        // A falling count only means that old bolts have expired, so it adds nothing instead of
        // cancelling a strike.
        strikes += std::max(0, Lightnings() - was);
        highest = std::max(highest, Position().y - ground);
    }
    EXPECT_EQ(strikes, 4 * 2);
    // The height reached in units equals the seconds of the rise, which fits a lift of one unit
    // per second.
    EXPECT_NEAR(highest, CGMBossLevelScript::RISE_SECONDS, 0.1f);
    // The strikes are over but the stage is not granted yet; that follows within the next second
    // and a half.
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 2);

    RunSeconds(1.5f);
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 3);
    for (int player : {0, 1}) {
        EXPECT_EQ(Record(player).perks, 0u);
        // What the stage pays brings the next level, and its skill point.
        EXPECT_EQ(Record(player).charLevel, 76);
        // The three points saved up are wiped before the payment: 0 + 1 = 1, not 3 + 1.
        EXPECT_EQ(Record(player).skillPoints, 1);
        for (int branch = 0; branch < PersDataProc::BRANCH_COUNT; ++branch)
            EXPECT_EQ(Record(player).proc.DovirezizPoints[branch],
                      before[player].DovirezizPoints[branch] + 1);
        EXPECT_EQ(Record(player).proc.DovirezizPower, before[player].DovirezizPower + 4);
    }
    // Both heroes' payments land in the first record, whose coins serve the pair.
    EXPECT_EQ(Record().coins, coins + 2 * CGMBossLevelScript::STAGE_COINS);

    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 3));
    // The level waits for the popup to be answered and does not leave by itself.
    EXPECT_FALSE(LevelSettings::IsFinishing());
    RunSeconds(1.1f);
    pad.Tap(PadElement::A);
    RunFrames(2);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 1));
    RunSeconds(3);
    // Leaving the level must not grant the stage a second time.
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 3);
}

// Each boss reports his own achievement and the stage's, and his hard one only on hard; the camp that the
// level leaves for writes the new stage into the Challenges file as the heroes arrive.
TEST_F(FireBossTest, EachBossReportsItsAchievementsAndTheCampsArrivalSaveKeepsTheNewStage) {
    using enum SteamAchievments;
    struct Case {
        const char* scene;
        int difficulty;
        // Compared as a list, so the order counts too: the boss's own achievement, then the
        // stage's, then the hard one.
        std::vector<SteamAchievments> reported;
    };
    const Case cases[] = {
        {"CGMFireBossLevel", 1, {PyromancerBoss, CompleteStageInAM}},
        {"CGMFireBossLevel", 2, {PyromancerBoss, CompleteStageInAM, PyromancerBossHard}},
        {"CGMShipScalableBoss", 0, {CarverBoss, CompleteStageInAM}},
        {"CGMShipScalableBoss", 2, {CarverBoss, CompleteStageInAM, CarverBossHard}},
        {"CGMHiddenTreeBoss", 1, {SwordsmanBoss, CompleteStageInAM}},
        {"CGMHiddenTreeBoss", 2, {SwordsmanBoss, CompleteStageInAM, SwordsmanBossHard}},
    };
    std::vector<SteamAchievments> reported;
    // The callback is static and writes into a local list, so it has to be cleared at the end of
    // the test, before that list is gone.
    Persistence::AchievementReported = [&](SteamAchievments achievement) { reported.push_back(achievement); };
    Persistence::Instance->currentSlot = 0;
    // Heroes who have come so far have read the camp's help.
    Persistence::SetVar(LS_ZeruCamp::VarFirstTime, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", c.scene, c.difficulty));
        Record().difficulty = c.difficulty;
        Arrive(c.scene, 2);
        // Drops whatever the arrival itself may have reported, so that the list holds just what
        // FinalEnd adds.
        reported.clear();
        LevelScript::Instance.As<CGMBossLevelScript>()->FinalEnd();
        EXPECT_EQ(reported, c.reported);
        // The hard cases end with the report; the way back to the camp is followed once for each
        // boss, by the other three cases.
        if (c.difficulty == 2) continue;

        ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 3));
        RunSeconds(1.1f);
        pad.Tap(PadElement::A);
        ASSERT_TRUE(RunUntil([] { return World::SceneName() == "ZeruCampLevel"; }, 10));
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }, 10));
        // The camp saves some time after the heroes arrive, so the file is read only after that
        // delay and a margin.
        RunSeconds(LS_ZeruCamp::TRANSFER_DELAY + 0.5f);
        // Clears the stage in memory, so that the 3 found after loading can come only from the
        // file.
        Persistence::SetVar(CGM::VarStage, 0);
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 3);
    }
    Persistence::AchievementReported = nullptr;
}

// The camp writes the Challenges file just before it sends the heroes out, and tells them who beat them.
TEST_F(FireBossTest, ADefeatGoesBackToTheCampsSaveAsADefeatByABoss) {
    Persistence& hub = *Persistence::Instance;
    hub.currentSlot = 0;
    AddContent("scenes/Camp.yaml", "base: kits/yard\nLevelSettings: {DontSaveOnLevelEnter: true}");
    for (const char* boss : {"CGMFireBossLevel", "CGMShipScalableBoss", "CGMHiddenTreeBoss"}) {
        SCOPED_TRACE(boss);
        World::LoadSceneNow("Camp");
        RunFrames(2);
        // Both flags outlive a level, so they are cleared for each boss: arriving sets the first
        // and a defeat the second.
        hub.CGMBoss = hub.CGMBeatenByBoss = false;
        Persistence::SetVar(CGM::VarStage, 1);
        hub.Save(SaveFlags::AdvSave);
        const int coins = Record().coins;

        Arrive(boss);
        EXPECT_TRUE(hub.CGMBoss);
        // Coins won after the save must be lost again when the defeat loads the camp's file.
        Record().coins += 500;
        Hero().Spike(0);
        ASSERT_TRUE(RunUntil([] { return World::SceneName() == "Camp"; }, 10));
        EXPECT_EQ(Record().coins, coins);
        EXPECT_TRUE(hub.CGMBeatenByBoss);
        EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 1);
    }
}

// Follows the boss from his entrance to the start of the fight. The script keeps control while he
// sinks and drifts, and for about another second after he has landed.
TEST_F(FireBossTest, HeComesDownBeyondTheSquareAndDriftsIntoItThenTheFightBegins) {
    Arrive("CGMFireBossLevel");
    CharController& boss = *Level().boss;
    Level().EncounterEvent();
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    RunSteps(2);
    const Vec3 start = boss.Object().LocalPosition();
    // Fifty steps are one second, so the distances covered can be compared directly with the
    // speeds.
    RunSteps(50);
    const Vec3 after = boss.Object().LocalPosition();
    EXPECT_NEAR(start.y - after.y, LS_CGMFireBoss::DESCENT_SPEED, 0.1f);
    EXPECT_NEAR(start.x - after.x, LS_CGMFireBoss::DRIFT_SPEED, 0.1f);
    EXPECT_NEAR(after.z, start.z, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return !Level().bossMoving; }, 10));
    // He starts beyond the edge at a larger x and drifts towards smaller ones, so being at or
    // below the edge means that he is inside the square.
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
    // Wounds him first: at full health, a heal on his return would not show.
    boss.DoDmg(boss.LifeUnit() + 1);
    const int life = boss.CurrentLife;
    boss.GetComponent<Special_Fireboss>()->InitFlyingSequence();
    // He leaves by being switched off, and the meteors are counted down from that moment.
    ASSERT_TRUE(RunUntil([&] { return !boss.Object().ActiveSelf(); }, 5));
    EXPECT_EQ(Level().bombardment, LS_CGMFireBoss::METEORS_PER_FLIGHT);

    int meteors = 0;
    // Fifteen seconds cover the whole bombardment and the beginning of his return, which the
    // checks after the loop rely on.
    for (int step = 0; step < 15 * 50; ++step) {
        const int was = Meteors();
        RunSteps(1);
        meteors += std::max(0, Meteors() - was);
    }
    EXPECT_EQ(meteors, LS_CGMFireBoss::METEORS_PER_FLIGHT);
    ASSERT_TRUE(boss.Object().ActiveSelf());
    // He is still on his way down here, so his place is compared with the hero's before he can
    // walk anywhere.
    EXPECT_TRUE(Level().bossMoving);
    EXPECT_NEAR(boss.Object().LocalPosition().x, Position().x, 0.01f);
    EXPECT_NEAR(boss.Object().LocalPosition().z, Position().z, 0.01f);

    // Switched off and on again, he keeps what he had lost.
    ASSERT_TRUE(RunUntil([&] { return !Level().bossMoving; }, 10));
    EXPECT_EQ(boss.CurrentLife, life);
    EXPECT_TRUE(boss.bCanControl);
}

// Two heroes far apart: each return picks one of them anew, and in time both.
TEST_F(FireBossTest, WithTwoHeroesEachReturnComesDownOverEitherOfThem) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("CGMFireBossLevel");
    CharController& boss = *Level().boss;
    Level().EncounterEvent();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 12));
    for (int player : {0, 1}) Hero(player).CantBeAttacked = true;

    std::array<int, 2> over{};
    // If both heroes are equally likely, sixteen flights miss one of them about once in 32768
    // runs.
    for (int flight = 0; flight < 16; ++flight) {
        // The heroes are put back twenty units apart before each flight, so the boss's x tells
        // clearly which of them he chose.
        Hero(0).Object().SetLocalPosition({74, Position(0).y, 0});
        Hero(1).Object().SetLocalPosition({94, Position(1).y, 0});
        // The previous flight ended as soon as he reappeared, still coming down, so his movement
        // is called off by hand before he is sent up again.
        Level().bossMoving = false;
        Level().BombardEvent();
        // One meteor is enough to bring him back.
        Level().bombardment = 1;
        Level().bombardmentTimer = Clock::STEP;
        ASSERT_TRUE(RunUntil([&] { return boss.Object().ActiveSelf(); }, 2));
        const float x = boss.Object().LocalPosition().x;
        const int nearer = std::abs(x - Position(0).x) < std::abs(x - Position(1).x) ? 0 : 1;
        EXPECT_NEAR(x, Position(nearer).x, 0.1f);
        ++over[nearer];
    }
    EXPECT_GT(over[0], 0);
    EXPECT_GT(over[1], 0);
}

// This bombardment is not counted out like a flight's five meteors: it stops when the soldiers are
// dead, whatever time that takes.
TEST_F(FireBossTest, TheEncounterBombardmentLastsUntilHisSoldiersAreBeaten) {
    Arrive("CGMFireBossLevel");
    Level().EncounterEvent();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 12));
    Level().BombardEncounterEvent();
    EXPECT_EQ(LevelSettings::NumAlive(), 3);
    RunSeconds(5.1f);
    RunSeconds(5.1f);
    EXPECT_GT(Meteors(), 0);
    // After ten seconds the counter still stands at the open-ended value or above it, although
    // meteors have been falling.
    EXPECT_GE(Level().bombardment, LS_CGMFireBoss::UNTIL_CLEAR);
    for (const Ref<GameObject>& soldier : Level().enemiesEncounter)
        soldier->GetComponent<CharController>()->DoDmg(100000);
    RunSeconds(5);
    // With the soldiers gone the counter drops to -1, meaning that no bombardment is running, and
    // he returns soon after.
    EXPECT_EQ(Level().bombardment, -1);
    RunSeconds(1.6f);
    EXPECT_TRUE(Level().boss->Object().ActiveSelf());
    // He is active again and may already have moved off a little, hence the wide margin of two
    // units.
    EXPECT_NEAR(Level().boss->Object().LocalPosition().x, Position().x, 2);
}

}  // namespace

namespace {

class CarverTest : public StageBossTest<LS_CGMShipBoss> {
protected:
    static CharController& Mage() { return *Level().golemMageCC; }
    // The progress of the golem's forming, which runs from golemStart to golemEnd.
    static float GolemShown() { return Level().golemTimer; }

    /// Walks in, and lets the first golem form.
    void Encounter() {
        Arrive("CGMShipScalableBoss");
        // Set before the encounter begins, so that the hero is still alive when a test gets to
        // what it checks.
        Hero().CantBeAttacked = true;
        Level().EncounterEvent();
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 15));
        ASSERT_TRUE(Level().encounterActive);
    }

    /// Empties the golem's health, and waits for him to arrive beside the column.
    void BreakGolem() {
        // Takes off exactly what is left, which breaks the golem but not the mage inside: he goes
        // on with a small health of his own.
        Mage().DoDmg(Mage().CurrentLife);
        ASSERT_TRUE(RunUntil([] { return !Level().encounterActive; }, 4));
    }
};

TEST_F(CarverTest, TheGolemsHealthFollowsTheLevelAndTheChallenges) {
    struct Case {
        int level;
        CGMChallenges challenges;
        int life, shields;
    };
    // Shields are a hundredth of the life and the multiplicator is a three-hundredth: 900 gives 9
    // and 3, 1500 gives 15 and 5. The challenge raises the life by two thirds rather than doubling
    // it.
    const Case cases[] = {{60, CGMChallenges::None, 900, 9},
                          {60, CGMChallenges::EnemiesDoubleTough, 1500, 15}};
    for (const Case& c : cases) {
        Persistence::SetVar(CGMMissionRecord::VarChallenges, static_cast<float>(ToInt(c.challenges)));
        // Turns the level back into a stage, undoing the sum in Arrive, which multiplies stage + 1
        // by LEVELS_PER_STAGE.
        Arrive("CGMShipScalableBoss", c.level / CGM::LEVELS_PER_STAGE - 1);
        EXPECT_EQ(Mage().MaxLife, c.life) << c.level;
        EXPECT_EQ(Mage().CurrentLife, c.life);
        EXPECT_EQ(Mage().ShieldPoints, c.shields);
        EXPECT_EQ(Mage().LifeMultiplicator, c.life / 300);
    }
}

// The golem has a skeleton of its own, and its bones have to follow the mage's bones of the same
// names. The test lets it form completely first, then compares five pairs of bones after each
// frame.
TEST_F(CarverTest, TheGolemFormsRoundHimAndTakesHisPoseAfterEveryAnimationStep) {
    Arrive("CGMShipScalableBoss");
    EXPECT_EQ(GolemShown(), Level().golemStart);
    Level().Event5();
    EXPECT_EQ(Level().HandLightnings().size(), 2u);
    RunSeconds(4.35f);
    EXPECT_EQ(GolemShown(), Level().golemEnd);
    // A direction of 0 means that the forming has stopped; the encounter itself starts within the
    // next second.
    EXPECT_EQ(Level().golemDir, 0);
    RunSeconds(1);
    EXPECT_TRUE(Level().encounterActive);
    EXPECT_TRUE(Level().crystalShield->ActiveSelf());
    EXPECT_TRUE(Level().golemSword->ActiveSelf());

    // Standing still between blows, his pose changes only as his animation steps on.
    const Ref<GameObject> golem = Level().golemRender->Object().Parent();
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> bones;
    for (const char* name :
         {"mixamorig:Hips", "mixamorig:Spine2", "mixamorig:Head", "RightForeArm", "LeftThigh"})
        bones.emplace_back(Mage().Object().FindChild("Model")->FindDescendant(name),
                           golem->FindDescendant(name));
    int poses = 0;
    for (int frame = 0; frame < 90; ++frame) {
        std::vector<Quat> was;
        for (const auto& bone : bones) was.push_back(bone.first->LocalRotation());
        RunFrames(1);
        for (size_t i = 0; i < bones.size(); ++i) poses += bones[i].first->LocalRotation() != was[i];
        for (const auto& [own, golems] : bones)
            ASSERT_GT(std::abs(glm::dot(own->LocalRotation(), golems->LocalRotation())), 0.99999f)
                << frame << own->name;
    }
    // Makes sure that the mage moved at all, since two frozen skeletons would agree as well.
    EXPECT_GT(poses, 3);
}

TEST_F(CarverTest, ReinforcementsComeStruckByLightningAtTheSecondAndThirdForming) {
    Encounter();
    const auto awake = [](const std::vector<Ref<GameObject>>& group) {
        return std::ranges::count_if(group,
                                     [](const Ref<GameObject>& fighter) { return fighter->ActiveSelf(); });
    };
    EXPECT_EQ(awake(Level().scalableSceletons), 0);
    EXPECT_EQ(Level().cycle, 1);
    // Counted right before the event and again right after it with no step in between, so no old
    // bolt can expire and spoil the difference.
    const int bolts = Lightnings();
    Level().Event5();
    EXPECT_EQ(awake(Level().scalableSceletons), 2);
    EXPECT_EQ(awake(Level().scalableGolems), 0);
    // Two bolts for the mage's hands and one for each of the two skeletons that wake.
    EXPECT_EQ(Lightnings() - bolts, 2 + 2);
    EXPECT_GE(LevelSettings::NumAlive(), 2);
    // Lets the second forming run out before the third begins.
    RunSeconds(9);
    Level().Event5();
    EXPECT_EQ(awake(Level().scalableGolems), 2);
}

TEST_F(CarverTest, BrokenHeCallsThreePathsFromBesideTheColumnAndEachStrikesWhoeverStandsOnIt) {
    Encounter();
    BreakGolem();
    EXPECT_FALSE(Level().crystalShield->ActiveSelf());
    EXPECT_NEAR(Mage().Object().LocalPosition().x, LevelPositionOf(*Level().columnCenter).x - 1.6f, 0.01f);
    EXPECT_EQ(Mage().CurrentLife, G::LIFE_MULT);

    int paths = 0;
    // The paths are due at FIRST_PATH and one and two intervals later; half a second more leaves
    // room for the last one and would show an early extra.
    for (float t = 0; t < LS_CGMShipBoss::FIRST_PATH + 2 * LS_CGMShipBoss::PATH_INTERVAL + 0.5f;
         t += Clock::STEP) {
        // A copy of the path before the step, so that a new path shows as a difference.
        const auto before = Level().CurrentPath();
        RunSteps(1);
        if (Level().CurrentPath() == before) continue;
        ++paths;
        const auto& path = Level().CurrentPath();
        ASSERT_EQ(path.size(), 7u);
        const auto in = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& point) {
            return std::ranges::find(list, point) != list.end();
        };
        // A path starts on the left and crosses to the right at its fourth point, where it also
        // ends; the points between lie on the upper or lower side.
        EXPECT_TRUE(in(Level().pointsLeft, path[0]));
        EXPECT_TRUE(in(Level().pointsRight, path[3]));
        EXPECT_TRUE(in(Level().pointsRight, path[6]));
        for (int i : {1, 2, 4, 5})
            EXPECT_TRUE(in(Level().pointsUp, path[i]) || in(Level().pointsDown, path[i]));
        // The first two of these lie on opposite sides, one up and one down, so the path zigzags
        // across the column's surroundings.
        EXPECT_NE(in(Level().pointsUp, path[1]), in(Level().pointsUp, path[2]));
    }
    EXPECT_EQ(paths, LS_CGMShipBoss::PATHS);

    // The hero stands where two of the last path's segments meet, and is struck once.
    Hero().CantBeAttacked = false;
    // Point 3 ends one segment and begins the next, so a strike dealt per segment would hit twice
    // here.
    const Vec3 corner = LevelPositionOf(*Level().CurrentPath()[3]);
    Hero().Object().SetLocalPosition({corner.x, Position().y, corner.z});
    RunSteps(1);
    const int life = Hero().CurrentLife;
    int blows = 0;
    Hero().OnReceiveDmg.Add(&Hero(), [&](int, int, bool, bool) { ++blows; });
    Level().CustomLevelEventA();
    EXPECT_EQ(blows, 1);
    EXPECT_LT(Hero().CurrentLife, life);

    Hero().CantBeAttacked = true;
    // When the paths are over he takes up the encounter again, and the golem starts to form anew.
    ASSERT_TRUE(RunUntil([] { return Level().encounterActive; }, 6));
    ASSERT_TRUE(RunUntil([] { return Level().golemDir == 1; }, 5));
}

TEST_F(CarverTest, TheHandBoltsThatAreGoneAreNoLongerSteered) {
    Arrive("CGMShipScalableBoss");
    // The forming steers the hands' bolts for its five seconds; they last three.
    Level().Event5();
    RunSeconds(4);
    EXPECT_TRUE(Level().HandsTracking);
    EXPECT_EQ(Level().HandLightnings().size(), 2u);
    // The list keeps its two entries while the bolts they refer to are gone, so whoever steers
    // them has to test each reference first.
    EXPECT_TRUE(std::ranges::none_of(Level().HandLightnings(), [](const auto& bolt) { return bool(bolt); }));
    RunSeconds(1.1f);
    EXPECT_FALSE(Level().HandsTracking);
}

// The last blow lands while a path's warning is up: no path follows it, and he dies five seconds later.
TEST_F(CarverTest, BreakingTheCrystalDuringAWarningCallsNoFurtherPath) {
    Encounter();
    BreakGolem();
    ASSERT_TRUE(RunUntil([] { return !Level().CurrentPath().empty(); }, LS_CGMShipBoss::FIRST_PATH + 0.5f));
    const auto warned = Level().CurrentPath();
    // A blow takes 10 points, so the next one is sure to break the crystal.
    Level().crystalObj->CurrentHealth = 1;
    Level().OnUpperCrystalHit();
    ASSERT_TRUE(Level().gameEnded);

    // 4.9 seconds and then 0.2 more enclose the five-second mark from both sides.
    RunGameSeconds(4.9f);
    EXPECT_FALSE(Mage().InState({"Special_ZuzodiIdleDeath"}));
    RunGameSeconds(0.2f);
    EXPECT_TRUE(Mage().InState({"Special_ZuzodiIdleDeath"}));
    RunGameSeconds(2 * LS_CGMShipBoss::PATH_INTERVAL);
    // Two full intervals have passed, enough for the remaining paths to be called if the ending
    // had not stopped them.
    EXPECT_EQ(Level().CurrentPath(), warned);
    EXPECT_FALSE(Level().encounterActive);
}

TEST_F(CarverTest, TheCrystalBreaksOnceAndHisDeathEndsTheStage) {
    Encounter();
    // Follows the crystal from shielded to broken: a blow costs nothing while the golem stands, 10
    // once it is broken, and the one that reaches 0 ends the game.
    const int health = Level().crystalObj->CurrentHealth;
    // Shielded, it only rings.
    Level().OnUpperCrystalHit();
    EXPECT_EQ(Level().crystalObj->CurrentHealth, health);

    BreakGolem();
    Level().OnUpperCrystalHit();
    EXPECT_EQ(Level().crystalObj->CurrentHealth, health - 10);
    Level().crystalObj->CurrentHealth = 10;
    Level().OnUpperCrystalHit();
    EXPECT_TRUE(Level().gameEnded);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    RunSeconds(2);
    // A blow on the broken crystal must neither take its health below 0 nor start the ending
    // again.
    Level().OnUpperCrystalHit();
    EXPECT_EQ(Level().crystalObj->CurrentHealth, 0);
    EXPECT_EQ(Level().crystalStage, -1);

    // He was floating beside the column; his body comes down as he dies.
    ASSERT_TRUE(RunUntil([] { return Mage().InState({"Special_ZuzodiIdleDeath"}); }, 5));
    EXPECT_FALSE(Mage().physComp->LevitateEffect);
    ASSERT_TRUE(RunUntil([] { return Mage().IsGrounded(); }, 3));

    ASSERT_TRUE(RunUntil([] { return Level().StageGranted(); }, 20));
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 2);
    RunSeconds(5);
    // Five seconds after the grant the stage is still 2, so it was counted once.
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 2);
}

}  // namespace

namespace {

class SwordsmanTest : public StageBossTest<LS_CGMTreeBoss> {
protected:
    static CharController& Boss() { return *Level().bossCC; }

    /// The heroes beat the pickets and come into the glade, where the camera shows him.
    void Approach(int players) {
        // Moves the heroes by hand, one unit behind each other, and then waits three seconds for
        // the level to notice them. The pickets have to be knocked out at the first stop, before
        // the heroes go on to the glade.
        const auto goTo = [&](float x) {
            for (int player = 0; player < players; ++player)
                Hero(player).Object().SetLocalPosition({x - player, Position(player).y, Position(player).z});
            RunSeconds(3);
        };
        goTo(14);
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies())
            StoryScript::KnockOut(enemy);
        RunSeconds(2);
        goTo(38);
    }

    /// Walks up to him, watches his men run and waits until he has drawn.
    void Encounter(int players = 1) {
        // The second hero must exist before the level loads, as the script waits for each hero to
        // walk up.
        if (players == 2) AddSecondPlayer(CharClass::Mage);
        Arrive("CGMHiddenTreeBoss", 3);
        for (int player = 0; player < players; ++player) Hero(player).CantBeAttacked = true;
        Approach(players);
        Level().BeginEncounter();
        ASSERT_TRUE(RunUntil([] { return Level().finalEncounter; }, 30));
    }
};

TEST_F(SwordsmanTest, HisMenRunOffOnceEveryHeroHasComeAndThenHeDraws) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("CGMHiddenTreeBoss", 3);
    EXPECT_FALSE(Boss().Object().ActiveSelf());
    Approach(2);
    Level().BeginEncounter();
    EXPECT_TRUE(Boss().Object().ActiveSelf());
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // The second hero is held back; the call stands in for the end of his walk.
    Hero(1).GetComponent<ScriptController>()->Goto(ScriptTarget::Goto, {10, 0, 0});
    RunSeconds(8);
    EXPECT_EQ(Level().arrived, 1);
    EXPECT_FALSE(Level().enemiesRunningAway);
    // Counts as the second arrival, and a few seconds later the men start to run.
    Level().Event1();
    RunSeconds(4.1f);
    EXPECT_TRUE(Level().enemiesRunningAway);
    EXPECT_TRUE(Level().swordSpine->ActiveSelf());
    ASSERT_TRUE(RunUntil([] { return !Level().enemiesRunningAway; }, 15));
    EXPECT_FALSE(World::Find("Guard1"));
    RunSeconds(3);
    // The sword is two objects, one on his back and one in his hand; drawing it switches the first
    // off and the second on.
    EXPECT_FALSE(Level().swordSpine->ActiveSelf());
    EXPECT_TRUE(Level().swordHand->ActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(Level().finalEncounter);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
}

}  // namespace

namespace {

// Runs the whole encounter once for each difficulty. The difficulty is set before the level loads,
// and the first channel is already running when the fight begins.
TEST_F(SwordsmanTest, TheApparatusHealsHimAtTheEndOfEachChannelByDifficulty) {
    struct Case {
        int difficulty;
        float seconds;
        int units;
    };
    for (const Case& c : {Case{0, 7.5f, 1}, Case{1, 7.5f, 2}, Case{2, 5, 3}}) {
        Record().difficulty = c.difficulty;
        Encounter();
        EXPECT_TRUE(Level().Channel());
        EXPECT_NEAR(Level().lightningHitTimer, c.seconds, 0.05f) << c.difficulty;
        // Half his life is taken, so that the heal has room and is not cut off at the maximum.
        Boss().DoDmg(Boss().MaxLife / 2);
        const int wounded = Boss().CurrentLife;
        ASSERT_TRUE(RunUntil([] { return Level().lightningHitTimer <= 0; }, 10));
        // On difficulty 2 he gets three units in 5 seconds, against one or two units in 7.5 on the
        // lower ones.
        EXPECT_EQ(Boss().CurrentLife - wounded,
                  RoundToInt(Boss().LifeMultiplicator * G::LIFE_MULT * c.units));
        EXPECT_FALSE(Level().Channel());
        EXPECT_FALSE(Level().apparatusShake);
    }
}

TEST_F(SwordsmanTest, StrikingTheApparatusWhileItChannelsBreaksTheChannelUntilTheNextOne) {
    Encounter();
    Boss().DoDmg(Boss().MaxLife / 2);
    const int wounded = Boss().CurrentLife;
    // On hard a channel lasts 5 s: this blow comes a second before it would heal him.
    RunGameSeconds(4);
    EXPECT_TRUE(Level().apparatusShake);
    Level().OnApparatusHit();
    EXPECT_FALSE(Level().Channel());
    EXPECT_LE(Level().lightningHitTimer, 0);
    // Seven seconds after its start, the broken channel is well past the moment at which it would
    // have healed him.
    RunGameSeconds(3);
    EXPECT_EQ(Boss().CurrentLife, wounded);
    // A blow between channels changes nothing; the next one comes 25 s after the broken one began.
    Level().OnApparatusHit();
    EXPECT_FALSE(Level().Channel());
    // Seven seconds of the interval are used up. Stopping 0.2 before its end and then running 0.4
    // encloses the 25-second mark from both sides.
    RunGameSeconds(LS_CGMTreeBoss::CHANNEL_INTERVAL - 7 - 0.2f);
    EXPECT_FALSE(Level().Channel());
    RunGameSeconds(0.4f);
    EXPECT_TRUE(Level().Channel());
}

TEST_F(SwordsmanTest, HisDeathBreaksARunningChannelAndEndsTheStage) {
    Encounter(2);
    // The first channel has to be running when he falls, or the checks below would hold without
    // anything having been broken.
    ASSERT_TRUE(Level().Channel());
    StoryScript::KnockOut(Level().bossCC);
    ASSERT_TRUE(RunUntil([] { return !Level().finalEncounter; }, 3));
    EXPECT_FALSE(Level().Channel());
    // The timer is emptied together with the channel, so no heal can come due while the ending
    // plays.
    EXPECT_LE(Level().lightningHitTimer, 0);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    ASSERT_TRUE(RunUntil([] { return Level().StageGranted(); }, 15));
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 4);
}

}  // namespace
