/*
 * Checks the road to the mines and the elevator climb by calling their script events directly and
 * stepping the clock, instead of playing them through. Arrive loads a mission with the given
 * challenges, and Hero, Mission and Record are read after it. From there a test fires an event,
 * knocks out or strikes enemies, and waits for the script to answer. The later tests use the road
 * to the mines as a stage for the five challenges, mostly by comparing an arrival without the
 * challenge to one with it.
 */
#include "ai/ai_controller.h"
#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/waypoint.h"
#include "engine/audio/audio_source.h"
#include "levels/story_script.h"
#include "modes/scalable/ls_elevator_scalable.h"
#include "modes/scalable/ls_mines_entrance_scalable.h"
#include "support/mission_test.h"
#include "ui/gui_driver.h"

namespace {

using enum CGMChallenges;

using MinesMassacreTest = MissionTest<LS_MinesEntranceScalable>;

TEST_F(MinesMassacreTest, TheLastPackIsTheHeavyOneOfTheLevelsStepInItsStage) {
    // The waves go in threes, one three for each three levels, and start over after thirty levels.
    // Level 45 is 15 into its stage, so its three begins at 15 and the heavy pack is the last of
    // it, 17. Level 60 is back at 2.
    const std::pair<int, int> cases[] = {{30, 2}, {32, 2}, {33, 5}, {45, 17}, {59, 29}, {60, 2}};
    for (const auto& [level, wave] : cases)
        EXPECT_EQ(LS_MinesEntranceScalable::LastPackWave(level), wave) << level;
}

TEST_F(MinesMassacreTest, TheLastPackWaitsWithItsBackTurnedUntilTheHeroesComeOrStrikeOne) {
    Arrive("MinesEntranceScalable");
    Mission().EventPreEnd();
    RunSteps(2);
    const auto& pack = Mission().spwned;
    // With a single enemy the check that the others sleep on would run over an empty range and
    // pass.
    ASSERT_GE(pack.size(), 2u);
    // Waiting enemies count as alive although they are still friendly, and nobody else is about.
    EXPECT_EQ(LevelSettings::NumAlive(), static_cast<int>(pack.size()));
    const auto friendly = [](const Ref<AIController>& brain) { return brain->IsFriendly; };
    for (const Ref<AIController>& brain : pack) EXPECT_TRUE(brain->cc()->IsTurnedRight());
    // Time alone must not wake them.
    RunSeconds(3);
    EXPECT_TRUE(std::ranges::all_of(pack, friendly));

    // A blow wakes only the one it lands on.
    Strike(&Hero(), *pack[0]->cc(), AttackId::Strike4);
    RunSteps(2);
    EXPECT_FALSE(pack[0]->IsFriendly);
    EXPECT_TRUE(std::all_of(pack.begin() + 1, pack.end(), friendly));

    // Wakes the whole pack at once; no step is run before the check.
    Mission().EventTriggerEnd();
    EXPECT_TRUE(std::ranges::none_of(pack, friendly));
}

TEST_F(MinesMassacreTest, TheMissionIsWonOnceAtTheEndWhenNobodyIsLeftStanding) {
    Arrive("MinesEntranceScalable", NoHeal | Untouchable);
    const int coins = Record().coins;
    Mission().EventPreEnd();
    // Called while the pack still stands. It is not called again before the knock-out, so this one
    // call has to keep waiting and bring up the screen by itself.
    Mission().EventEnd();
    RunSeconds(1);
    EXPECT_FALSE(GUIDriver::IsPopupActive());
    EXPECT_FALSE(LevelSettings::IsScriptActive());

    KnockOutAll();
    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 3));
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // The end reached again while the screen is up pays nothing more.
    Mission().EventEnd();
    AcceptRewards();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    // Leaves time for a second payment to show before the coins are counted.
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
    EXPECT_EQ(Persistence::GetVar("CGM.blue"), 1);
    EXPECT_EQ(Persistence::GetVar("CGM.red"), 1);
}

TEST_F(MinesMassacreTest, TheAditOpensOnlyWhileNoEnemyIsAbout) {
    Arrive("MinesEntranceScalable");
    // Coming back puts the camera at the door: a gate that the heroes could walk past to the door before the
    // camera reached it would be skipped.
    const float door = World::Find("AditDoor")->Position().x;
    for (const Ref<Waypoint>& gate : Mission().blockedWaypoints) {
        const float x = gate->Object().Position().x;
        if (x < door) {
            // With the door at 100, a gate at 88 would pass and one at 89 would fail. Gates beyond
            // the door do not matter here.
            EXPECT_GT(door - x, 11.5f) << gate->Object().name;
        }
    }
    const Vec3 start = Position();
    const Ref<CharController> straggler = Spawn("sailor", 6);
    // Refused: with an enemy standing, the hero stays where he is and the camera keeps to the main
    // layer.
    Mission().OnEnterSecret();
    RunSeconds(3);
    EXPECT_NEAR(Position().x, start.x, 1);
    EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::MAIN_LAYER);

    StoryScript::KnockOut(straggler);
    RunSeconds(2);
    Mission().OnEnterSecret();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    EXPECT_NEAR(Position().x, LevelPositionOf(*Mission().secretLevelSpawn).x, 0.5f);
    EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::SIDE_ROOM_LAYER);
    // The camera has to be moved along with the hero, not left at the door.
    EXPECT_NEAR(CameraX(), Position().x, 10);

    Mission().OnEnterBack();
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    EXPECT_NEAR(Position().x, LevelPositionOf(*Mission().secretLevelReturn).x, 0.5f);
    EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::MAIN_LAYER);
    EXPECT_NEAR(CameraX(), Position().x, 10);
}

using AnyMissionTest = MissionTest<ScalableLevelScript>;

// The camp writes the Challenges file just before it sends the heroes out.
TEST_F(AnyMissionTest, ADeathGoesBackToTheSaveMadeAtTheStartOfTheMission) {
    Persistence& hub = *Persistence::Instance;
    hub.currentSlot = 0;
    // A bare camp that is told not to save on entry, so that the save a death goes back to is the
    // one made by hand below.
    AddContent("scenes/Camp.yaml", "base: kits/yard\nLevelSettings: {DontSaveOnLevelEnter: true}");
    for (const char* mission : {"MinesEntranceScalable", "LevelElevatorScalable"}) {
        SCOPED_TRACE(mission);
        World::LoadSceneNow("Camp");
        RunFrames(2);
        hub.Save(SaveFlags::AdvSave);
        const int coins = Record().coins;

        Arrive(mission);
        // Whatever this adds to the coins comes after the save and has to be gone after the death.
        Mission().ScalableRewardChestEvent();
        // Starts from zero so that the amount read back is only what this mission gave. It must be
        // above zero, or the check of the transfer would prove nothing.
        hub.CGMExp = 0;
        Persistence::AddExpAll(300);
        const int earned = hub.CGMExp;
        ASSERT_GT(earned, 0);
        Hero().Spike(0);
        ASSERT_TRUE(RunUntil([] { return World::SceneName() == "Camp"; }, 10));
        EXPECT_EQ(Record().coins, coins);
        // Experience is the exception: the coins go back to the save, but what was learnt is
        // handed over.
        EXPECT_EQ(hub.CGMTransferExp, earned);
        EXPECT_EQ(Persistence::Mode(), GameMode::Challenges);
    }
}

using ElevatorTest = MissionTest<LS_ElevatorScalable>;

TEST_F(ElevatorTest, TheFirstHalfOfTheClimbIsRolledThreeLevelsLower) {
    // At level 45 the first three stages use the waves of level 42, 12 to 14, and the last three
    // its own, 15 to 17. At 30 there is nothing lower in the stage, so both halves use 0 to 2.
    const std::pair<int, std::array<int, 6>> cases[] = {
        {30, {0, 1, 2, 0, 1, 2}}, {45, {12, 13, 14, 15, 16, 17}}, {59, {24, 25, 26, 27, 28, 29}}};
    for (const auto& [level, waves] : cases) {
        for (int stage = 0; stage < LS_ElevatorScalable::STAGES; ++stage)
            EXPECT_EQ(LS_ElevatorScalable::StageWave(level, stage), waves.at(stage)) << level << " " << stage;
    }
}

TEST_F(ElevatorTest, SixPacksComeOneAfterTheOtherAndTheSixthWinsTheMissionOnce) {
    Arrive("LevelElevatorScalable", Confusion);
    Hero().CantBeHurt = true;
    const int coins = Record().coins;
    for (int stage = 0; stage < LS_ElevatorScalable::STAGES; ++stage) {
        // Nothing but the knock-out of the pack before brings the next stage on.
        ASSERT_TRUE(RunUntil([stage] { return Mission().CurrentStage() == stage; }, 3)) << stage;
        EXPECT_GE(LevelSettings::NumAlive(), 1) << stage;
        if (stage == 5) {
            EXPECT_LE(LevelSettings::NumAlive(), 3);
        }
        // A living pack holds the stage, however long the heroes take.
        RunSeconds(1);
        EXPECT_EQ(Mission().CurrentStage(), stage);
        KnockOutAll();
    }
    AcceptRewards();
    EXPECT_FALSE(Mission().PacksToCome());
    // One past the last index: the six stages are 0 to 5.
    EXPECT_EQ(Mission().CurrentStage(), LS_ElevatorScalable::STAGES);
    // The walls go on down while the scene fades out.
    const float y = Mission().LowerBlock()->Position().y;
    RunSeconds(0.3f);
    EXPECT_LT(Mission().LowerBlock()->Position().y, y);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
    EXPECT_EQ(Persistence::GetVar("CGM.yellow"), 1);
}

TEST_F(ElevatorTest, TheWallsKeepTogetherAndTakeTurnsGoingBackOnTop) {
    Arrive("LevelElevatorScalable");
    Hero().CantBeHurt = true;
    // Fast enough for the walls to change places several times within the 600 steps.
    Mission().moveSpeed = 12;
    // Taken with block01 below. After a change block02 is the lower one, and the upper must stand
    // off from it by this same offset, or a gap or an overlap would show.
    const Vec3 offset = Mission().block02->Position() - Mission().block01->Position();
    std::vector<Ref<GameObject>> lowers{Mission().LowerBlock()};
    for (int step = 0; step < 600; ++step) {
        RunSteps(1);
        const Ref<GameObject> lower = Mission().LowerBlock();
        const Ref<GameObject> upper = lower == Mission().block01 ? Mission().block02 : Mission().block01;
        ASSERT_LT(Distance(upper->Position() - lower->Position(), offset), 1e-3f) << step;
        // The lower one goes back on top at the first step below the margin.
        ASSERT_GE(lower->LocalPosition().y, Mission().topMargin - 2 * Clock::STEP * Mission().moveSpeed)
            << step;
        // Noted only when the lower block changes, so four entries mean three changes.
        if (lower != lowers.back()) lowers.push_back(lower);
    }
    ASSERT_GE(lowers.size(), 4u);
    EXPECT_NE(lowers[0], lowers[1]);
    EXPECT_EQ(lowers[0], lowers[2]);
}

// Each of the five challenges, as the heroes meet it on the road to the mines.
using ChallengesInPlayTest = MinesMassacreTest;

TEST_F(ChallengesInPlayTest, WithNoHealAHealthPickupHurts) {
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge);
        Arrive("MinesEntranceScalable", challenge ? NoHeal : None);
        // At half life there is room for the pickup to heal as well as to hurt.
        Hero().CurrentLife = Hero().MaxLife / 2;
        const int before = Hero().CurrentLife;
        World::Instantiate(Template("pickups/health"), LevelSettings::SPT())->SetLocalPosition(Position());
        RunSeconds(1);
        if (challenge) {
            EXPECT_LT(Hero().CurrentLife, before);
        } else {
            EXPECT_GT(Hero().CurrentLife, before);
        }
    }
}

TEST_F(ChallengesInPlayTest, WithNoSignaturesASuperstrikeCostsATenthOfABar) {
    for (const bool challenge : {false, true}) {
        SCOPED_TRACE(challenge);
        Equip(WeaponSkin::Sword, {Perks::War_Superstrike});
        Arrive("MinesEntranceScalable", challenge ? NoSignatures : None);
        Hero().CurrentStamina = Hero().MaxStamina;
        Play("super 60");
        // Without this, a superstrike that never came off would pass as one that cost nothing.
        EXPECT_TRUE(statesSeen.contains(Name("Superstrike")));
        // A multiplicator of 2 would make the cost 20.
        EXPECT_EQ(LifeLost(Hero()), challenge ? RoundToInt(Hero().LifeMultiplicator * 10) : 0);
    }
}

TEST_F(ChallengesInPlayTest, DoublyToughEnemiesHaveHalfAgainTheirHealth) {
    std::vector<int> lives;
    for (const CGMChallenges challenges : {None, EnemiesDoubleTough}) {
        Arrive("MinesEntranceScalable", challenges);
        const Ref<CharController> sailor = Spawn("sailor", 6);
        RunSteps(2);
        lives.push_back(sailor->MaxLife);
    }
    EXPECT_EQ(lives[0], 200);
    EXPECT_EQ(lives[1], 300);
}

TEST_F(ChallengesInPlayTest, UntouchableHeroesStrikeHalfAgainAsHardAndTakeTenfoldHurt) {
    std::vector<int> dealt, taken;
    for (const CGMChallenges challenges : {None, Untouchable}) {
        Equip(WeaponSkin::Sword);
        Arrive("MinesEntranceScalable", challenges);
        const Ref<CharController> sailor = Spawn("sailor", 1.5f);
        RunSteps(2);
        // So much life that the stronger blow cannot finish the sailor and its full hurt is
        // measured.
        sailor->CurrentLife = sailor->MaxLife = 10000;
        Strike(&Hero(), *sailor, AttackId::Strike4);
        Strike(sailor, Hero(), AttackId::Strike4);
        dealt.push_back(LifeLost(*sailor));
        taken.push_back(LifeLost(Hero()));
    }
    // Blows that missed would satisfy the comparisons below with zeros. A blow of 40 has to become
    // 60.
    ASSERT_GT(dealt[0], 0);
    ASSERT_GT(taken[0], 0);
    EXPECT_EQ(dealt[1], RoundToInt(dealt[0] * 1.5f));
    // No blow takes more than the rest of a bar.
    EXPECT_EQ(taken[1], std::min(taken[0] * 10, Hero().LifeUnit()));
    // The limit of a bar could hide the challenge if the plain blow already reached it.
    EXPECT_GT(taken[1], taken[0]);
}

TEST_F(ChallengesInPlayTest, InTheConfusionTheStickPullsTheOtherWay) {
    Arrive("MinesEntranceScalable", Confusion);
    const Ref<AudioSource> effects = LevelSettings::GetSfxAudioSource();
    // Waits for silence, so that the sound heard below is the gust and not one left from the
    // arrival.
    ASSERT_TRUE(RunUntil([&] { return !effects->IsPlaying(); }, 5));
    // The timer counts up: the confusion starts as it passes zero and ends at SWAP_ON_SECONDS.
    // Setting it just short of either point spares the wait.
    Mission().swaptimer = -0.1f;
    RunSteps(10);
    ASSERT_TRUE(LevelSettings::IsSwapmode());
    EXPECT_TRUE(effects->IsPlaying()) << "the gust of wind";
    ASSERT_EQ(Mission().spawnedPS.size(), 1u);
    EXPECT_TRUE(Mission().spawnedPS[0]->Parent() == Hero().GetHeadNode());
    const float x = Position().x;
    // Held to the end of the test, so the same press carries the hero left during the confusion
    // and right after it.
    pad.Press(PadElement::DPadRight);
    RunSeconds(0.5f);
    EXPECT_LT(Position().x, x - 0.5f);

    Mission().swaptimer = ScalableLevelScript::SWAP_ON_SECONDS - 0.05f;
    RunSteps(5);
    EXPECT_FALSE(LevelSettings::IsSwapmode());
    // The effect on the hero's head has to go when the confusion does.
    EXPECT_TRUE(Mission().spawnedPS.empty());
    const float back = Position().x;
    RunSeconds(0.5f);
    EXPECT_GT(Position().x, back + 0.5f);
}

}  // namespace
