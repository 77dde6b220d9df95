#include "camera_fx/camera_parent_behavior.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "modes/scalable/ls_farms_scalable.h"
#include "support/mission_test.h"

namespace {

using enum CGMChallenges;

class FarmTest : public MissionTest<LS_FarmsScalable> {
protected:
    static Ref<GameObject> Sack(int i) { return Mission().allSacks.at(i); }
    static CharAndObjectPair Lift(int i) { return {&Hero(), Sack(i)->GetComponent<ActiveObject>()}; }
    static float Mark() { return Mission().endMarker->Position().x; }

    /// As if the way to the farm had been fought already.
    static void OpenTheGates() {
        for (const Ref<Waypoint>& gate : Mission().blockedWaypoints) {
            gate->Disarm();
            gate->ScriptBlocked = false;
        }
    }

    void GoTo(float x) {
        Mission().MoveToWPLayer(ScalableLevelScript::MAIN_LAYER, {x, 1.2f, 0});
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    }

    static void PutDown(int i, float x) {
        Sack(i)->SetParent(LevelSettings::SPT());
        Sack(i)->SetLocalPosition({x, 0.4f, 0});
    }
};

TEST_F(FarmTest, TheAmbushesAreTheSmallPacksOfTheLevelsStepInItsStage) {
    const std::pair<int, int> cases[] = {{30, 0}, {32, 0}, {33, 3}, {45, 15}, {59, 27}, {60, 0}};
    for (const auto& [level, wave] : cases) EXPECT_EQ(LS_FarmsScalable::TrapWave(level), wave) << level;
}

TEST_F(FarmTest, EachSackSetsTheFiveAmbushesTheFirstTimeItIsTakenUp) {
    AddSecondPlayer(CharClass::Rogue);
    Arrive("FarmsScalable");
    const auto armed = [] {
        return std::ranges::count_if(Mission().TrapsA(), [](const Ref<Waypoint>& trap) {
            return trap->IsWPActive() && trap->Blocker && !trap->EnemiesToSpawn.empty();
        });
    };
    const auto fire = [] {
        for (const Ref<Waypoint>& trap : Mission().TrapsA()) trap->Disarm();
    };
    // The way to the farm is fought through its gates only.
    for (const Ref<Waypoint>& trap : Mission().TrapsA()) {
        EXPECT_FALSE(trap->IsWPActive());
        EXPECT_FALSE(trap->Blocker);
    }

    Mission().OnSackPickup(Lift(0));
    EXPECT_EQ(armed(), LS_FarmsScalable::TRAPS);
    EXPECT_TRUE(Mission().TrapsDiscarder->IsWPActive());
    fire();
    // Nobody takes a sack out of another's arms, even reaching for it in the same moment.
    Mission().OnSackPickup({&Hero(1), Sack(0)->GetComponent<ActiveObject>()});
    EXPECT_EQ(Hero(1).GetStatus(), CharStatus::None);
    // A hero with a sack in his arms takes up no other.
    Mission().OnSackPickup(Lift(1));
    EXPECT_EQ(Sack(1)->Parent(), LevelSettings::SPT());
    EXPECT_EQ(armed(), 0);

    // Dropped on the way and taken up again, it brings no second round of them.
    Mission().CarrierDropEvent(&Hero());
    RunSeconds(1);
    Mission().OnSackPickup(Lift(0));
    EXPECT_EQ(armed(), 0);
    Mission().CarrierDropEvent(&Hero());
    RunSeconds(1);
    Mission().OnSackPickup(Lift(1));
    EXPECT_EQ(armed(), LS_FarmsScalable::TRAPS);

    // Home with the grain, whatever ambush was not sprung is called off.
    Mission().DiscardAllTraps();
    EXPECT_EQ(armed(), 0);
}

TEST_F(FarmTest, OnTheWayBackEachAmbushShutsTheWayOnUntilItsPackIsBeaten) {
    Arrive("FarmsScalable");
    Hero().CantBeHurt = true;
    OpenTheGates();
    const Ref<Waypoint> ambush = Mission().Trap1A;
    const Ref<Waypoint> beyond = Mission().Trap1B;
    GoTo(Sack(0)->Position().x + 0.6f);
    Hero().TurnedRight = false;
    Play("attack 80");
    ASSERT_EQ(Sack(0)->Parent()->name, "RightHandSocket");
    EXPECT_EQ(Mission().triggeredSacks.size(), 1u);

    Play("+left");
    ASSERT_TRUE(RunUntil([] { return LevelSettings::NumAlive() > 0; }, 10));
    EXPECT_TRUE(beyond->ScriptBlocked);
    EXPECT_FALSE(ambush->IsWPActive());
    RunSeconds(3);
    EXPECT_GT(CameraX(), beyond->Object().Position().x);

    // Turning on them drops the sack; it is taken up again where it fell, without a second round of ambushes.
    Play("-left attack 120");
    ASSERT_EQ(Sack(0)->Parent(), LevelSettings::SPT());
    KnockOutAll();
    ASSERT_TRUE(RunUntil([] { return Sack(0)->GetComponent<ActiveObject>()->currentlyActive; }, 3));
    Mission().OnSackPickup(Lift(0));
    Play("80");
    ASSERT_EQ(Sack(0)->Parent()->name, "RightHandSocket");
    EXPECT_EQ(Mission().triggeredSacks.size(), 1u);
    EXPECT_FALSE(ambush->IsWPActive());

    Play("+left");
    ASSERT_TRUE(RunUntil([&] { return !beyond->ScriptBlocked; }, 10));
    EXPECT_FALSE(ambush->Blocker);
    ASSERT_TRUE(RunUntil([&] { return CameraX() < beyond->Object().Position().x; }, 10));
    // The next one springs in its turn.
    ASSERT_TRUE(RunUntil([] { return LevelSettings::NumAlive() > 0; }, 15));
    EXPECT_TRUE(Mission().Trap2B->ScriptBlocked);
    Play("-left");
}

// Heroes who go back over an ambush's point before its pack is beaten never pass it on that side again.
TEST_F(FarmTest, AnAmbushSprungFromTheFarmsSideLetsTheHeroesOnOnceItsPackIsBeaten) {
    Arrive("FarmsScalable");
    Mission().OnSackPickup(Lift(0));
    const Ref<Waypoint> ambush = Mission().Trap3A;
    ambush->OnReach();
    RunSteps(2);
    ASSERT_GT(LevelSettings::NumAlive(), 0);
    EXPECT_TRUE(Mission().Trap3B->ScriptBlocked);
    RunSeconds(1);
    EXPECT_TRUE(Mission().Trap3B->ScriptBlocked);
    KnockOutAll();
    ASSERT_TRUE(RunUntil([] { return !Mission().Trap3B->ScriptBlocked; }, 3));
    EXPECT_FALSE(ambush->Blocker);
}

TEST_F(FarmTest, TheGrainIsInOnlyWhenTheLastSackIsLetGoAtTheLinenAndPaysOnce) {
    Arrive("FarmsScalable", NoHeal);
    const int coins = Record().coins;
    for (int i = 0; i < 4; ++i) PutDown(i, Mark() - 1 - i);
    // One short of the mark: a drop anywhere checks, and finds the last sack still out.
    PutDown(4, Mark() + 1.5f);
    RunSeconds(0.5f);
    Mission().CarrierDropEvent(&Hero());
    RunSeconds(2);
    EXPECT_FALSE(GUIDriver::IsPopupActive());
    EXPECT_FALSE(LevelSettings::IsScriptActive());

    // Set down by the clip that ends a carry, the sack is not counted: only a drop is.
    PutDown(4, Mark() - 0.5f);
    RunSeconds(0.5f);
    ASSERT_TRUE(Mission().AllDelivered());
    Mission().EventPickCarrierDown(&Hero());
    RunSeconds(2);
    EXPECT_FALSE(GUIDriver::IsPopupActive());

    Mission().CarrierDropEvent(&Hero());
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    Mission().CarrierDropEvent(&Hero());
    AcceptRewards();
    Mission().CarrierDropEvent(&Hero());
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
    EXPECT_EQ(Persistence::GetVar("CGM.blue"), 1);
}

// Thrown off his feet by no blow, the hero lets the sack fall where he is, and that counts as a drop.
TEST_F(FarmTest, ASackKnockedFromTheHandsByNoBlowFallsAndIsCountedAtTheLinen) {
    Arrive("FarmsScalable");
    for (int i = 0; i < 4; ++i) PutDown(i, Mark() - 1 - i);
    GoTo(Mark() - 2);
    PutDown(4, LevelPositionOf(Hero().Object()).x + 0.5f);
    Mission().OnSackPickup(Lift(4));
    RunSeconds(1.5f);
    ASSERT_EQ(Sack(4)->Parent()->name, "RightHandSocket");

    Hero().ForceKnockdown(1, 1);
    RunSeconds(1);
    EXPECT_EQ(Sack(4)->Parent(), LevelSettings::SPT());
    EXPECT_FALSE(Hero().IsCarrier);
    EXPECT_TRUE(Mission().IsMissionEnding() || LevelSettings::IsScriptActive());
}

TEST_F(FarmTest, TheDeliveredHeapOffersNoPickUpThroughTheEnding) {
    Arrive("FarmsScalable");
    // The hero stands in the heap he has just finished, where every sack comes to rest around him.
    const float x = LevelPositionOf(Hero().Object()).x;
    Mission().endMarker->SetPosition(Hero().Object().Position() + Vec3(3, 0, 0));
    for (int i = 0; i < 5; ++i) PutDown(i, x + 0.2f * (i - 2));
    Mission().CarrierDropEvent(&Hero());
    ASSERT_TRUE(Mission().IsMissionEnding() || LevelSettings::IsScriptActive());
    RunSeconds(3);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Sack(i)->GetComponent<ActiveObject>()->currentlyActive) << i;
    EXPECT_FALSE(World::Find("Tip1", Search::IncludeInactive)->ActiveInHierarchy());
}

TEST_F(FarmTest, TheSideRoomsOpenOnlyWhileNoEnemyIsAboutAndTheFallenFarmhandIsFoundOnTheWayOut) {
    Arrive("FarmsScalable");
    const std::array<std::pair<void (LS_FarmsScalable::*)(), void (LS_FarmsScalable::*)()>, 3> rooms = {{
        {&LS_FarmsScalable::OnEnterSecret1, &LS_FarmsScalable::OnEnterBack1},
        {&LS_FarmsScalable::OnEnterSecret2, &LS_FarmsScalable::OnEnterBack2},
        {&LS_FarmsScalable::OnEnterSecret3, &LS_FarmsScalable::OnEnterBack3},
    }};
    // Coming back puts the camera at the door: no gate may be skipped by going in and out.
    for (const char* door : {"BarnDoor", "HouseDoor", "CellarDoor"}) {
        const float x = World::Find(door)->Position().x;
        for (const Ref<Waypoint>& gate : Mission().blockedWaypoints) {
            const float gx = gate->Object().Position().x;
            if (gx < x) {
                EXPECT_GT(x - gx, 11.5f) << door << " " << gate->Object().name;
            }
        }
    }
    const Ref<GameObject> farmhand = Mission().deadSoldier;
    EXPECT_FALSE(farmhand->ActiveSelf());
    for (int room = 0; room < LS_FarmsScalable::SIDE_ROOMS; ++room) {
        SCOPED_TRACE(room);
        const auto [enter, back] = rooms.at(room);
        const Ref<CharController> straggler = Spawn("sailor", 6);
        const Vec3 start = Position();
        (Mission().*enter)();
        RunSeconds(2);
        EXPECT_NEAR(Position().x, start.x, 1);
        EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::MAIN_LAYER);

        StoryScript::KnockOut(straggler);
        RunSeconds(2);
        (Mission().*enter)();
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
        EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, room + 1);
        EXPECT_NEAR(Position().x, LevelPositionOf(*Mission().secretLevelSpawn[room]).x, 0.5f);
        EXPECT_NEAR(CameraX(), Position().x, 10);

        (Mission().*back)();
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
        EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::MAIN_LAYER);
        EXPECT_NEAR(Position().x, LevelPositionOf(*Mission().secretLevelReturn[room]).x, 0.5f);
        EXPECT_TRUE(farmhand->ActiveSelf());
    }
}

}  // namespace
