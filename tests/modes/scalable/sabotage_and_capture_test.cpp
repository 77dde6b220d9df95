#include <functional>

#include "ai/ai_controller.h"
#include "camera_fx/camera_parent_behavior.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/breakable_object.h"
#include "core/objects/special_carry_object.h"
#include "core/objects/waypoint.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "modes/scalable/ls_bridge_scalable.h"
#include "modes/scalable/ls_tavern_scalable.h"
#include "support/mission_test.h"

namespace {

class BridgeSabotageTest : public MissionTest<LS_BridgeScalable> {
protected:
    /// Past the few seconds in which they step onto the bridge, and unhurt.
    void ArriveOnTheBridge() {
        Arrive("LevelBridgeScalable");
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
        RunSeconds(0.5f);
        Hero().CantBeHurt = true;
    }
};

TEST_F(BridgeSabotageTest, AGateComesBackOneClassUpNineLevelsOnAndFacingTheFarShore) {
    struct Case {
        int difficulty, offset;
        size_t points;
        int backDifficulty, backOffset;
    };
    const Case cases[] = {{0, -20, 8, 1, -11}, {1, -9, 4, 2, 0}, {2, -5, 8, 0, 0}, {2, 0, 4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.difficulty, c.offset, c.points));
        const Ref<GameObject> holder = World::Instantiate(Template("markers/waypoint"), LevelSettings::SPT());
        Waypoint& gate = *holder->GetComponent<Waypoint>();
        gate.Difficulty = c.difficulty;
        gate.DifficultyLevelOffset = c.offset;
        gate.LeftWay = true;
        for (size_t i = 0; i < c.points; ++i)
            gate.SpawnPoints.push_back(World::Instantiate(Template("markers/spawn_left")));
        const Waypoint::Objects points = gate.SpawnPoints;
        gate.Disarm();

        LS_BridgeScalable::HardenForTheWayBack(gate);
        EXPECT_EQ(gate.Difficulty, c.backDifficulty);
        EXPECT_EQ(gate.DifficultyLevelOffset, c.backOffset);
        EXPECT_FALSE(gate.LeftWay);
        EXPECT_TRUE(gate.IsWPActive());
        ASSERT_EQ(gate.SpawnPoints.size(), 4u);
        EXPECT_EQ(gate.SpawnPoints.front(), points.at(points.size() - 4));
    }
}

TEST_F(BridgeSabotageTest, AGateFoughtBothWaysHasFourSpawnPointsOrEight) {
    Arrive("LevelBridgeScalable");
    Waypoint& gate = *Mission().wps.front();
    const Waypoint::Objects points = gate.SpawnPoints;
    ASSERT_EQ(points.size(), 8u);
    for (size_t count = 4; count <= 8; ++count) {
        SCOPED_TRACE(count);
        gate.SpawnPoints.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count));
        Mission().Validate();
        EXPECT_EQ(TookError("needs 4 or 8 spawn points"), count != 4 && count != 8);
    }
}

TEST_F(BridgeSabotageTest, TheFarEndIsNothingUntilTheKegsAreLitAndThenBlowsTheBridgeOnce) {
    ArriveOnTheBridge();
    LS_BridgeScalable& mission = Mission();
    // Walked to before the kegs, the far end does nothing and stays spent.
    mission.wpLast->OnReach();
    RunSeconds(1);
    EXPECT_FALSE(GUIDriver::IsPopupActive());
    EXPECT_FALSE(mission.IsMissionEnding());

    mission.OnBarrelTouched();
    const std::vector<int> difficulties = [&] {
        std::vector<int> found;
        for (const Ref<Waypoint>& gate : mission.wps) found.push_back(gate->Difficulty);
        return found;
    }();
    // Touching them again changes nothing: no gate is hardened twice.
    mission.OnBarrelTouched();
    for (size_t i = 0; i < mission.wps.size(); ++i) EXPECT_EQ(mission.wps[i]->Difficulty, difficulties[i]);
    EXPECT_TRUE(mission.wps.back()->Elite);
    EXPECT_FALSE(mission.wps.front()->Elite);

    // However long the run back takes, the fuses burn and nothing goes up.
    RunSeconds(8);
    for (const Ref<BreakableObject>& keg : mission.barrels) {
        EXPECT_GT(keg->explodeTimerLeft, 1) << keg->Object().name;
        EXPECT_TRUE(keg->intactState->ActiveSelf());
    }

    const int coins = Record().coins;
    mission.wpLast->OnReach();
    ASSERT_TRUE(mission.IsMissionEnding());
    mission.EndEvent();
    AcceptRewards();
    // The rewards screen holds the world still; the kegs go up together as it closes.
    RunSteps(10);
    for (const Ref<BreakableObject>& keg : mission.barrels) EXPECT_TRUE(keg->brokenState->ActiveSelf());
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
}

// Those who watch the mission go by what it tells of itself, and a name it never gave is an error.
TEST_F(BridgeSabotageTest, TheBridgeTellsWhenItsKegsAreLitAndOfNothingItDoesNotKnow) {
    ArriveOnTheBridge();
    const SceneFacts& scene = *SceneFacts::OfScene();
    EXPECT_FALSE(scene.Holds(Fact::Ignited));
    Mission().OnBarrelTouched();
    EXPECT_TRUE(scene.Holds(Fact::Ignited));
    EXPECT_FALSE(scene.Holds("Lit"));
    EXPECT_TRUE(TookError("tells of no state called Lit"));
}

TEST_F(BridgeSabotageTest, TheWayOutRunsLeftAndTheWayBackThroughTheSameGatesToTheRight) {
    ArriveOnTheBridge();
    LS_BridgeScalable& mission = Mission();
    const Ref<Waypoint> shore = mission.wps.back();
    const float start = CameraX();
    pad.Press(PadElement::DPadRight);
    RunSeconds(1.5f);
    pad.Release(PadElement::DPadRight);
    EXPECT_NEAR(CameraX(), start, 0.1f) << "the camera keeps to the way out";

    pad.Press(PadElement::DPadLeft);
    ASSERT_TRUE(RunUntil([&] { return !shore->IsWPActive(); }, 10));
    pad.Release(PadElement::DPadLeft);
    EXPECT_GE(LevelSettings::NumAlive(), 1);
    KnockOutAll();
    RunSeconds(2);

    // Lit where the heroes stand, the gate behind them comes back, and the camera follows them to it.
    mission.OnBarrelTouched();
    EXPECT_TRUE(shore->IsWPActive());
    pad.Press(PadElement::DPadRight);
    ASSERT_TRUE(RunUntil([&] { return !shore->IsWPActive(); }, 10));
    pad.Release(PadElement::DPadRight);
    EXPECT_GE(LevelSettings::NumAlive(), 1);
    EXPECT_NEAR(CameraX(), shore->Object().Position().x, 0.5f);
}

}  // namespace

namespace {

class TavernCaptureTest : public MissionTest<LS_TavernScalable> {
protected:
    GameObject& Body() { return Mission().CarryableBody->Object(); }
    ActiveObject& PickUp() { return *Body().GetComponent<ActiveObject>(); }

    /// Landed, the commander beaten and his body lying still, ready to be picked up.
    void BeatTheCommander() {
        Arrive("TavernScalable");
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 8));
        Hero().CantBeHurt = true;
        StoryScript::KnockOut(Mission().bossCC);
        ASSERT_TRUE(RunUntil([&] { return Body().ActiveInHierarchy() && PickUp().currentlyActive; }, 6));
    }

    void Carry() {
        Mission().OnSackPickup({&Hero(), &PickUp()});
        ASSERT_TRUE(RunUntil([&] { return Mission().Attached; }, 3));
    }
};

TEST_F(TavernCaptureTest, TheBodyIsLeftWithinSightOfTheScreensMiddle) {
    const std::array<float, 3> cases[] = {{100, 104, 100}, {90, 104, 95}, {95, 104, 95}, {120, 104, 113}};
    for (const auto& [x, camera, body] : cases) EXPECT_EQ(LS_TavernScalable::BodyX(x, camera), body) << x;
}

TEST_F(TavernCaptureTest, TheCameraMovesOnlyWhileTheBodyIsCarriedAndTheBodyKeepsToTheHand) {
    BeatTheCommander();
    EXPECT_FALSE(Mission().bossCC->Object().ActiveSelf());
    EXPECT_LE(std::abs(Body().Position().x - CameraParentBehavior::Instance->Object().Position().x),
              LS_TavernScalable::BODY_ON_SCREEN);
    const float still = CameraX();
    pad.Press(PadElement::DPadLeft);
    RunSeconds(2);
    pad.Release(PadElement::DPadLeft);
    EXPECT_EQ(CameraX(), still);
    EXPECT_TRUE(Mission().firstWP->ScriptBlocked);

    Carry();
    EXPECT_FALSE(Mission().firstWP->ScriptBlocked);
    EXPECT_EQ(Hero().GetStatus(), CharStatus::Carrier);
    const Ref<GameObject> hand = Mission().CharNodes.at(0).rightSocket;
    EXPECT_NE(Hero().GeneratedWeapon->Parent(), hand) << "the weapon goes to the hip";
    pad.Press(PadElement::DPadLeft);
    // The level steps before the fighters, so he is put where the hand was at the end of the last step.
    for (int step = 0; step < 100; ++step) {
        const GameObject& hand = *Mission().attachPoint;
        const Vec3 held = hand.Position() + hand.Rotation() * Mission().attachOffset;
        RunSteps(1);
        ASSERT_LT(Distance(Body().Position(), held), 1e-3f) << step;
    }
    pad.Release(PadElement::DPadLeft);
    EXPECT_LT(CameraX(), still - 1);

    // Struck, the carrier lets him fall, and the camera stops again.
    Strike(Spawn("sailor", 1.5f), Hero(), AttackId::Strike4);
    RunSteps(2);
    EXPECT_FALSE(Mission().Attached);
    EXPECT_NE(Hero().GetStatus(), CharStatus::Carrier);
    EXPECT_EQ(Hero().GeneratedWeapon->Parent(), hand);
    const float dropped = CameraX();
    pad.Press(PadElement::DPadLeft);
    RunSeconds(1);
    EXPECT_EQ(CameraX(), dropped);
}

// A fall or a stun that comes with no blow ends the carrying without the drop that a blow brings: the body
// must fall from his hands all the same, or it would hang there for good and the camera run on with it.
TEST_F(TavernCaptureTest, ACarrierFelledByNoBlowLetsTheBodyGoAndItCanStillBeCarriedOut) {
    const std::function<void()> felled[] = {
        // Thrown off his feet, as by a burn that breaks a bar of his life.
        [] { Hero().ForceKnockdown(1, 1); },
        [] { Hero().AddEffect(CharacterEffect::Stunned, false, 1); },
    };
    for (const auto& fell : felled) {
        SCOPED_TRACE(&fell - felled);
        BeatTheCommander();
        Carry();
        pad.Press(PadElement::DPadLeft);
        RunSeconds(1);
        pad.Release(PadElement::DPadLeft);
        fell();
        RunSteps(2);
        EXPECT_FALSE(Mission().Attached);
        ASSERT_TRUE(RunUntil([] { return IsFree(Hero()); }, 5));
        EXPECT_EQ(Hero().GeneratedWeapon->Parent(), Mission().CharNodes.at(0).rightSocket);
        const float still = CameraX();
        pad.Press(PadElement::DPadLeft);
        RunSeconds(1);
        pad.Release(PadElement::DPadLeft);
        EXPECT_EQ(CameraX(), still) << "the camera waits with the body";
        EXPECT_GT(Distance(Body().Position(), Mission().attachPoint->Position()), 1) << "left behind";

        // Taken up again, by the button, and carried out.
        RunSeconds(1);
        const Vec3 lying = Body().Position();
        Hero().Object().SetPosition({lying.x + 0.5f, Hero().Object().Position().y, lying.z});
        RunSteps(3);
        pad.Tap(PadElement::A);
        ASSERT_TRUE(RunUntil([&] { return Mission().Attached; }, 3));
        EXPECT_EQ(Hero().GetStatus(), CharStatus::Carrier);
        Mission().endMark->SetPosition(Body().Position() + Vec3(1, 0, 0));
        Mission().CarrierDropEvent(&Hero());
        EXPECT_TRUE(Mission().IsMissionEnding());
    }

    // Felled left of the mark, he has carried the body out all the same.
    BeatTheCommander();
    Carry();
    Mission().endMark->SetPosition(Body().Position() + Vec3(3, 0, 0));
    Hero().ForceKnockdown(1, 1);
    EXPECT_TRUE(RunUntil([&] { return Mission().IsMissionEnding(); }, 1));
}

// The hand held him up with his own gravity off: let go, however it happens, he must come down to the floor
// and lie there, not hang where the hand was or drift off.
TEST_F(TavernCaptureTest, TheBodyLetGoFallsToTheFloorAndLiesStill) {
    const std::function<void()> drops[] = {
        [&] { Play("attack"); },
        [&] { Strike(Spawn("sailor", 1.5f), Hero(), AttackId::Strike4); },
        [] { Hero().ForceKnockdown(1, 1); },
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(&drop - drops);
        BeatTheCommander();
        const float floor = LevelPositionOf(Body()).y;
        Carry();
        pad.Press(PadElement::DPadLeft);
        RunSeconds(1);
        pad.Release(PadElement::DPadLeft);
        RunSeconds(0.3f);
        ASSERT_GT(LevelPositionOf(Body()).y, floor + 0.3f) << "up in the hand";
        drop();
        RunSeconds(2);
        const Vec3 fallen = LevelPositionOf(Body());
        EXPECT_NEAR(fallen.y, floor, 0.05f);
        RunSeconds(3);
        EXPECT_LT(Distance(LevelPositionOf(Body()), fallen), 0.01f);
        EXPECT_TRUE(PickUp().currentlyActive);
    }
}

TEST_F(TavernCaptureTest, OnlyABodyDroppedLeftOfTheMarkIsDeliveredAndOnlyOnce) {
    BeatTheCommander();
    Carry();
    const int coins = Record().coins;
    GameObject& mark = *Mission().endMark;
    // Put down on purpose, it is not delivered, wherever it is.
    mark.SetPosition(Body().Position() + Vec3(5, 0, 0));
    Mission().EventPickCarrierDown(&Hero());
    EXPECT_FALSE(Mission().IsMissionEnding());
    EXPECT_FALSE(Mission().Attached);

    mark.SetPosition(Body().Position());
    Mission().CarrierDropEvent(&Hero());
    EXPECT_FALSE(Mission().IsMissionEnding()) << "exactly at the mark";

    mark.SetPosition(Body().Position() + Vec3(0.01f, 0, 0));
    Mission().CarrierDropEvent(&Hero());
    EXPECT_TRUE(Mission().IsMissionEnding());
    Mission().CarrierDropEvent(&Hero());
    AcceptRewards();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
}

TEST_F(TavernCaptureTest, TheDeliveredBodyOffersNoPickUpThroughTheEnding) {
    BeatTheCommander();
    Carry();
    Mission().endMark->SetPosition(Body().Position() + Vec3(1, 0, 0));
    Mission().CarrierDropEvent(&Hero());
    ASSERT_TRUE(Mission().IsMissionEnding());
    // Lying at the hero's feet, the body would be a trigger again once it lay still.
    RunSeconds(1);
    AcceptRewards();
    RunSeconds(1.5f);
    EXPECT_FALSE(PickUp().currentlyActive);
    EXPECT_FALSE(World::Find("Tip1", Search::IncludeInactive)->ActiveInHierarchy());
}

TEST_F(TavernCaptureTest, TheHeroesDropThroughTheRoofOntoTheCommander) {
    Arrive("TavernScalable");
    const float ground = Position().y;
    EXPECT_NEAR(Position().y, LevelPositionOf(*World::Find("Body")).y + LS_TavernScalable::ROOF_HEIGHT, 1);
    EXPECT_TRUE(Mission().bossController->IsFriendly);
    for (const Ref<GameObject>& plank : Mission().planksToSpawn) EXPECT_FALSE(plank->ActiveSelf());
    RunSeconds(2);
    EXPECT_GT(Position().y, ground - 0.5f) << "held up there";

    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 6));
    EXPECT_LT(Position().y, 2);
    EXPECT_FALSE(Mission().bossController->IsFriendly);
    for (const Ref<GameObject>& plank : Mission().planksToSpawn) EXPECT_TRUE(plank->ActiveSelf());
}

}  // namespace
