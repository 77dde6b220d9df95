#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "engine/ui/text.h"
#include "modes/challenges/scalable_enemy.h"
#include "modes/scalable/ls_zeru_gates_scalable.h"
#include "modes/scalable/ls_zeru_siege_scalable.h"
#include "support/cart_ride_test.h"
#include "support/mission_test.h"
#include "ui/gui_driver.h"

namespace {

using enum CGMChallenges;

// The ride as the camp starts it: the heroes cannot be hurt, so that only the mission's rules are seen.
class SiegeMissionTest : public MissionTest<LS_ZeruSiegeScalable> {
protected:
    static CartRide& Ride() { return *Mission().Ride(); }

    void Arrive(int level = 30, CGMChallenges challenges = None) {
        MissionTest::Arrive("ZeruSiegeScalable", challenges, level);
        Hero().CantBeHurt = true;
    }

    /// Fells the cart's raiders as they land, until the cart has rammed the wall.
    void RideToTheCamp() {
        ASSERT_TRUE(RunUntil(
            [] {
                CartRideVisit<LS_ZeruSiegeScalable>::KillTheLanded();
                return Ride().IsCrashed() && !LevelSettings::IsScriptActive();
            },
            120));
    }
};

TEST_F(SiegeMissionTest, TheRaidersAreRolledForTheLevelsStepInItsStage) {
    const std::pair<int, int> cases[] = {{30, 0}, {32, 0}, {33, 3}, {45, 15}, {57, 27}, {59, 27}, {60, 0}};
    for (const auto& [level, wave] : cases) EXPECT_EQ(LS_ZeruSiegeScalable::RaiderWave(level), wave) << level;
}

// Each raider leads a pack of his own roll, at the mission's level, and the ride keeps them apart from the
// packs of the camp's gates.
TEST_F(SiegeMissionTest, TheCartsRaidersArePackLeadersOfTheMissionsLevel) {
    Arrive(45);
    ASSERT_TRUE(RunUntil([] { return Ride().SpawnedEnemies().size() == 2; }, 20));
    for (const Ref<CharController>& raider : Ride().SpawnedEnemies()) {
        ASSERT_TRUE(raider->GetComponent<ScalableEnemy>()) << raider->Object().name;
        const Ref<ScalableEnemy> scaled = raider->GetComponent<ScalableEnemy>();
        EXPECT_EQ(scaled->DebugLevel - scaled->LevelOffset, 45) << raider->Object().name;
    }
    EXPECT_TRUE(Mission().spawnedEnemies.empty());
    EXPECT_EQ(LevelSettings::Instance->LevelTier, 45);
}

// The story's warehouse would end the mission without its gems: nothing in the camp sends for it.
TEST_F(SiegeMissionTest, TheWarehouseIsLeftUnwired) {
    Arrive();
    for (const Ref<ActiveObject>& object : World::FindComponents<ActiveObject>(Search::IncludeInactive)) {
        EXPECT_NE(object->EventOnEntered, "EndEvent") << object->Object().name;
        EXPECT_NE(object->EventOnActivate, "EndEvent") << object->Object().name;
    }
}

TEST_F(SiegeMissionTest, TheStoresBurnOnceTheirGuardsAreDownAndTheHeroesRunOnlyOnceTheScreenCloses) {
    Arrive(30, Confusion);
    const int coins = Record().coins;
    RideToTheCamp();
    const Ref<GameObject> torch = Mission().setOnFireAO;
    const Ref<GameObject> fire = Mission().fireEffects.at(0);
    EXPECT_FALSE(fire->ActiveSelf());

    // A guard of the camp still stands: the torch does nothing and waits to be used again.
    Spawn("sailor", 6);
    Mission().SetOnFireEvent();
    RunSeconds(2);
    EXPECT_TRUE(torch->ActiveSelf());
    EXPECT_FALSE(fire->ActiveSelf());
    EXPECT_FALSE(GUIDriver::IsPopupActive());

    KnockOutAll();
    RunSteps(2);
    Mission().SetOnFireEvent();
    EXPECT_FALSE(torch->ActiveSelf());
    EXPECT_TRUE(fire->ActiveSelf());
    Mission().SetOnFireEvent();
    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 3));
    // The popup pauses the game: nobody runs while it is up.
    const float x = Position().x;
    RunSeconds(1.1f);
    EXPECT_EQ(Position().x, x);
    pad.Tap(PadElement::A);
    RunFrames(2);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    EXPECT_LT(Position().x, x - 0.5f) << "away from the blaze";
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
    EXPECT_EQ(Persistence::GetVar("CGM.yellow"), 1);
}

using SiegeMissionScrollPlaythrough = CartRideVisit<LS_ZeruSiegeScalable>;

// The mission rides on the story's cart, and its layers run as smoothly, up to the stores.
TEST_F(SiegeMissionScrollPlaythrough, EveryLayerScrollsSmoothly) {
    Persistence::Instance->gameMode = GameMode::Challenges;
    Persistence::SetVar(CGMMissionRecord::VarLevel, 30);
    Arrive("ZeruSiegeScalable");
    const float stores = LevelPositionOf(*Level().setOnFireAO).x;
    const auto atTheStores = [stores] {
        // The camp's guards fall as they come, as the raiders do.
        for (const Ref<CharController>& guard : LevelSettings::GetActiveEnemies()) {
            if (!guard->IsDead()) StoryScript::KnockOut(guard);
        }
        return LevelPositionOf(StoryScript::Player()->Object()).x > stores - 2;
    };
    WatchTheLayers(120, atTheStores);
    EXPECT_TRUE(atTheStores()) << "the heroes walk through the camp";
}

class GatesMissionTest : public MissionTest<LS_ZeruGatesScalable> {
protected:
    void Arrive(int level = 30) {
        MissionTest::Arrive("ZeruGatesScalable", None, level);
        Hero().CantBeHurt = true;
    }

    static Ref<GameObject> Bubble(int player) {
        return World::Find(fmt::format("Hint{}", player), Search::IncludeInactive);
    }

    static std::vector<Ref<ScalableEnemy>> Wave() {
        std::vector<Ref<ScalableEnemy>> wave;
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
            if (!enemy->IsDead()) wave.push_back(enemy->GetComponent<ScalableEnemy>());
        }
        return wave;
    }

    /// Waits for wave r of the rotation, and fells it.
    void BeatWave(int r) {
        ASSERT_TRUE(RunUntil([r] { return Mission().LocalRotation() == r + 1; }, 15)) << r;
        ASSERT_FALSE(Wave().empty()) << r;
        KnockOutAll();
    }

    void AnswerTheLeavePopup(PadElement button) {
        ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 10));
        RunSeconds(1.1f);
        pad.Tap(button);
        RunFrames(2);
    }
};

TEST_F(GatesMissionTest, EachRotationIsRolledSixLevelsHigherAndPastTheStageAllElite) {
    struct Case {
        int level, rotation;
        std::array<int, 6> waves;
        bool allElite;
    };
    const Case cases[] = {{30, 0, {0, 1, 2, 0, 1, 2}, false},       {30, 1, {6, 7, 8, 6, 7, 8}, false},
                          {30, 2, {12, 13, 14, 12, 13, 14}, false}, {45, 0, {15, 16, 17, 15, 16, 17}, false},
                          {59, 1, {27, 28, 29, 27, 28, 29}, true},  {50, 2, {27, 28, 29, 27, 28, 29}, true},
                          {55, 1, {27, 28, 29, 27, 28, 29}, true},  {54, 1, {27, 28, 29, 27, 28, 29}, false}};
    for (const Case& c : cases) {
        for (int r = 0; r < LS_ZeruGatesScalable::WAVES; ++r)
            EXPECT_EQ(LS_ZeruGatesScalable::RotationWave(c.level, c.rotation, r), c.waves.at(r))
                << c.level << " " << c.rotation << " " << r;
        EXPECT_EQ(LS_ZeruGatesScalable::AllElite(c.level, c.rotation), c.allElite)
            << c.level << " " << c.rotation;
    }
}

TEST_F(GatesMissionTest, TheCountdownIsShownInPlayerOnesBubbleOnly) {
    AddSecondPlayer(CharClass::Mage);
    Arrive();
    std::vector<std::string> seen;
    for (int step = 0; step < 50 * 12 && Mission().LocalRotation() < 0; ++step) {
        RunSteps(1);
        EXPECT_FALSE(Bubble(2)->ActiveSelf());
        if (!Bubble(1)->ActiveSelf()) continue;
        const std::string text = Bubble(1)->GetComponentInChildren<Text>()->text;
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Enemies are attacking in 4", "Enemies are attacking in 3",
                                              "Enemies are attacking in 2", "Enemies are attacking in 1",
                                              "Enemies are attacking in 0"}));
    EXPECT_EQ(Mission().LocalRotation(), 1) << "the first wave comes as the count ends";
    EXPECT_FALSE(Bubble(1)->ActiveSelf());
}

// The horn, the countdown in player 1's bubble, six waves each four seconds after the last fell, the sixth
// led by an elite; staying pays 25 coins each, clears the bodies and brings a rotation six levels higher;
// withdrawing wins the mission.
TEST_F(GatesMissionTest, TwoRotationsOfSixWavesThenTheHeroesWithdraw) {
    Arrive();
    const int coins = Record().coins;
    ASSERT_TRUE(RunUntil([] { return Bubble(1)->ActiveSelf(); }, 8));
    EXPECT_EQ(Mission().LocalRotation(), -1);
    for (int rotation = 0; rotation < 2; ++rotation) {
        for (int r = 0; r < LS_ZeruGatesScalable::WAVES; ++r) {
            ASSERT_TRUE(RunUntil([r] { return Mission().LocalRotation() == r + 1; }, 15)) << r;
            const auto wave = Wave();
            ASSERT_FALSE(wave.empty());
            EXPECT_FALSE(Bubble(1)->ActiveSelf());
            const int elites = static_cast<int>(std::ranges::count_if(wave, [](auto e) { return e->Elite; }));
            EXPECT_EQ(elites, r == 5 ? 1 : 0) << rotation << " " << r;
            EXPECT_EQ(wave[0]->DebugLevel - wave[0]->LevelOffset, 30 + 6 * rotation);
            EXPECT_EQ(LevelSettings::Instance->LevelTier, 30);
            KnockOutAll();
            // The next comes four seconds of game time after this one fell.
            RunSeconds(3);
            EXPECT_EQ(Mission().LocalRotation(), r + 1);
        }
        if (rotation == 0) {
            AnswerTheLeavePopup(PadElement::B);
            EXPECT_EQ(Mission().GlobalRotation(), 1);
            EXPECT_EQ(Record().coins, coins + LS_ZeruGatesScalable::STAY_COINS);
            // The bodies go in a green flash; they stay in the level's list of enemies, where they count as
            // dead, so the next rotation comes.
            RunSeconds(0.5f);
            EXPECT_EQ(LevelSettings::NumAlive(), 0);
            EXPECT_TRUE(
                std::ranges::none_of(LevelSettings::GetActiveEnemies(), [](auto e) { return e->IsDead(); }));
        }
    }
    AnswerTheLeavePopup(PadElement::A);
    AcceptRewards();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + LS_ZeruGatesScalable::STAY_COINS + ScalableLevelScript::MISSION_COINS);
}

// Past the stage's thirty levels every member is elite, and the sixth wave's leader is made so once only,
// or his special would be rolled again under the first one's aura.
TEST_F(GatesMissionTest, PastTheStageEveryMemberIsEliteOnce) {
    Arrive(55);
    for (int r = 0; r < LS_ZeruGatesScalable::WAVES; ++r) BeatWave(r);
    AnswerTheLeavePopup(PadElement::B);
    ASSERT_TRUE(RunUntil([] { return Mission().LocalRotation() == 1; }, 15));
    const auto wave = Wave();
    ASSERT_FALSE(wave.empty());
    for (const Ref<ScalableEnemy>& enemy : wave) {
        EXPECT_TRUE(enemy->Elite);
        EXPECT_EQ(enemy->DebugLevel - enemy->LevelOffset, 61) << "scaled as level 61";
    }
}

}  // namespace
