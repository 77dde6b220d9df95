/*
 * Plays the beach rescue in pieces, each test setting up one part of the mission and calling its
 * events directly where waiting for them would be slow. Most begin with ArriveOnTheBeach, which
 * walks the hero far enough for the ship to start following. Broken cages report to the mission,
 * which counts them by stop and unblocks that stop's waypoint, and this in turn lets the camera go
 * on. The ship's movement, her delayed shells and the closing sequence are measured against the
 * game's own clock.
 */
#include <unordered_set>

#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "camera_fx/background_camera.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/global_vars.h"
#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/breakable_object.h"
#include "core/objects/script_controller.h"
#include "core/objects/waypoint.h"
#include "core/props/special_firing_ship.h"
#include "engine/base/clock.h"
#include "modes/scalable/ls_beach_scalable.h"
#include "support/mission_test.h"

namespace {

class BeachRescueTest : public MissionTest<LS_BeachScalable> {
protected:
    /// A step off the foot of the cliffs, where the warship sounds her horn.
    void ArriveOnTheBeach() {
        Arrive("BeachRescueScalable");
        // Keeps the hero alive however long a test lets the beach run, so no fight can cut it
        // short.
        Hero().CantBeHurt = true;
        pad.Press(PadElement::DPadRight);
        ASSERT_TRUE(RunUntil([] { return Mission().shipFollowing; }, 3));
        pad.Release(PadElement::DPadRight);
    }
    /// The mission's timers count the game's own seconds, which run a little fast or slow by difficulty.
    void RunGameSeconds(float seconds) { RunSeconds(seconds / Clock::Scale()); }

    // Cages are counted from 0 here but named from 1, so Cage(0) is the object "Cage1".
    static BreakableObject& Cage(int k) { return *Find<BreakableObject>(fmt::format("Cage{}", k + 1)); }
    // Stops are counted from 1, unlike cages, and any value other than 1 or 2 gives the third.
    static Waypoint& StopWaypoint(int stop) {
        return *(stop == 1 ? Mission().cagewp1 : stop == 2 ? Mission().cagewp2 : Mission().cagewp3);
    }
    static size_t Shells() { return World::FindComponents<Script_ZuzodiMeteorAttack>().size(); }
    static GameObject& Ship() { return Mission().ship->Object(); }
};

TEST_F(BeachRescueTest, AStopOpensOnlyOnceBothOfItsCagesAreBrokenAndACageCountsOnce) {
    ArriveOnTheBeach();
    for (int stop = 1; stop <= 3; ++stop) {
        SCOPED_TRACE(stop);
        // Each stop owns two neighbouring cages: stop 2 has indices 2 and 3, which are the objects
        // Cage3 and Cage4.
        const int first = 2 * (stop - 1);
        Waypoint& wp = StopWaypoint(stop);
        EXPECT_TRUE(wp.ScriptBlocked);
        Cage(first).Break(1);
        EXPECT_TRUE(wp.ScriptBlocked);
        // The same cage reporting again, as two blows landing together would, is still one cage.
        Mission().OnCageBroken(first);
        Cage(first).Break(1);
        EXPECT_TRUE(wp.ScriptBlocked);
        Cage(first + 1).Break(-1);
        EXPECT_FALSE(wp.ScriptBlocked);
        Mission().OnCageBroken(first + 1);
        EXPECT_FALSE(wp.ScriptBlocked);
    }
    // Each stop was given five calls, three for its first cage and two for its second, and the
    // tally still ends at two.
    EXPECT_EQ(Mission().cages1, 2);
    EXPECT_EQ(Mission().cages2, 2);
    EXPECT_EQ(Mission().cages3, 2);
}

// A spell or an arrow reaches a cage as an unnumbered hit on its face, a swing as a numbered one.
TEST_F(BeachRescueTest, ACageOpensToAnyBlowOfAHeroAndToNobodyElses) {
    ArriveOnTheBeach();
    const Ref<CharController> sailor = Spawn("sailor", 3);
    RunSteps(2);
    ActiveObject& face = *Cage(0).GetComponent<ActiveObject>();
    HitReaction reaction = HitReaction::Hit;
    EXPECT_FALSE(
        face.ReceiveHit(sailor->ID, sailor->CurrentWeapon, AttackId::Strike1, UNNUMBERED_HIT, 1, reaction));
    // The sailor's blow again, now with a hit number, so the refusal is shown to depend on who
    // strikes and not on the kind of hit.
    EXPECT_FALSE(face.ReceiveHit(sailor->ID, sailor->CurrentWeapon, AttackId::Strike1, 999, 1, reaction));
    RunSteps(1);
    EXPECT_TRUE(Cage(0).intactState->ActiveSelf());
    EXPECT_EQ(Mission().cages1, 0);

    EXPECT_TRUE(
        face.ReceiveHit(Hero().ID, Hero().CurrentWeapon, AttackId::Strike1, UNNUMBERED_HIT, 1, reaction));
    EXPECT_TRUE(Cage(0).brokenState->ActiveSelf());
    EXPECT_EQ(Mission().cages1, 1);
    // An open cage takes no further hit. Were this one accepted and counted, the stop would reach
    // two before the second cage is touched.
    EXPECT_FALSE(
        face.ReceiveHit(Hero().ID, Hero().CurrentWeapon, AttackId::Strike1, UNNUMBERED_HIT, 1, reaction));

    // The hero's own swing, from beside the second cage, which is off the screen yet.
    CameraParentBehavior::DisablePlaneCollider(CameraParentBehavior::BOTH_PLANES, true);
    const Vec3 cage = Cage(1).Object().LocalPosition();
    // Placed to the left of the cage and turned right, so that the swing goes toward it.
    Hero().Object().SetLocalPosition(cage + Vec3(-1.7f, 1.2f, 0));
    Hero().TurnedRight = true;
    RunSteps(2);
    Play("attack 60");
    EXPECT_TRUE(Cage(1).brokenState->ActiveSelf());
    EXPECT_EQ(Mission().cages1, 2);
}

// The second cage of a pen stands clear of the rocks, so a hero can come at it from every side.
TEST_F(BeachRescueTest, NoHeroWalksIntoAnIntactCageFromAnySide) {
    ArriveOnTheBeach();
    CameraParentBehavior::DisablePlaneCollider(CameraParentBehavior::BOTH_PLANES, true);
    const Vec3 cage = Cage(1).Object().LocalPosition();
    struct Approach {
        const char* side;
        Vec3 from;
        PadElement toward;
    };
    // Each start lies outside the forbidden box, 1.8 away in depth or 2.2 to the side, and the
    // button held drives the hero straight at the cage.
    for (const Approach& approach : {Approach{"front", {0, 0, -1.8f}, PadElement::DPadUp},
                                     Approach{"back", {0, 0, 1.8f}, PadElement::DPadDown},
                                     Approach{"left", {-2.2f, 0, 0}, PadElement::DPadRight},
                                     Approach{"right", {2.2f, 0, 0}, PadElement::DPadLeft}}) {
        SCOPED_TRACE(approach.side);
        Hero().Object().SetLocalPosition(cage + approach.from + Vec3(0, 1.2f, 0));
        RunSteps(2);
        pad.Press(approach.toward);
        RunSeconds(1.5f);
        pad.Release(approach.toward);
        const Vec3 at = Hero().Object().LocalPosition() - cage;
        // He is inside the cage only if both distances are small. Stopping at x -1.2 and z 0 is
        // fine, x -0.5 and z 0 is not.
        EXPECT_FALSE(std::abs(at.x) < 1.1f && std::abs(at.z) < 0.8f)
            << "the hero stands at x " << at.x << ", z " << at.z;
    }
}

TEST_F(BeachRescueTest, TheCameraWaitsAtAPenUntilItsSecondCageIsBroken) {
    ArriveOnTheBeach();
    Waypoint& pen = StopWaypoint(1);
    const float penX = pen.Object().Position().x;
    // Walks in half-second pieces and knocks out whoever has appeared before each one, because
    // enemies left standing would hold the camera at an earlier gate.
    const auto walkRight = [&](float seconds) {
        pad.Press(PadElement::DPadRight);
        for (float t = 0; t < seconds; t += 0.5f) {
            KnockOutAll();
            RunSeconds(0.5f);
        }
        pad.Release(PadElement::DPadRight);
    };
    walkRight(25);
    EXPECT_NEAR(CameraX(), penX, 0.5f) << "the gates before the pen are cleared, and the pen holds it";
    Cage(0).Break(1);
    // One broken cage must not be enough, so the same walk is tried again and the camera has to
    // stay where it was.
    walkRight(3);
    EXPECT_NEAR(CameraX(), penX, 0.5f);
    Cage(1).Break(1);
    walkRight(4);
    EXPECT_GT(CameraX(), penX + 2);
}

TEST_F(BeachRescueTest, AFreedCaptiveRunsBackAlongTheBeachAndIsPutAwayOnceFarBehind) {
    ArriveOnTheBeach();
    // This captive belongs to Cage(2), the first cage of the second stop, so he can be freed while
    // the first pen is still shut.
    const Ref<ScriptController> captive = Mission().captives.at(2);
    CharController& cc = *captive->GetComponent<CharController>();
    const float caged = captive->Object().Position().x;
    RunSeconds(2);
    EXPECT_NEAR(captive->Object().Position().x, caged, 0.01f) << "he stays in his cage";
    EXPECT_TRUE(cc.isFriendly);

    Cage(2).Break(1);
    RunSeconds(2);
    EXPECT_FALSE(cc.isFriendly);
    EXPECT_LT(captive->Object().Position().x, caged - 3);
    EXPECT_TRUE(captive->Object().ActiveSelf());
    // Well ahead of the camera, he stays out until it has gone more than twenty past him.
    const auto rig = CameraParentBehavior::Instance;
    // Measured from where he is now, since he keeps running. 19 and then 21 lie on either side of
    // the limit of twenty, and a single step is too short for his own running to cross it.
    rig->Object().SetPosition({captive->Object().Position().x + 19, rig->Object().Position().y, 0});
    RunSteps(1);
    EXPECT_TRUE(captive->Object().ActiveSelf());
    rig->Object().SetPosition({captive->Object().Position().x + 21, rig->Object().Position().y, 0});
    RunSteps(1);
    EXPECT_FALSE(captive->Object().ActiveSelf());
}

TEST_F(BeachRescueTest, TheShipSailsOnlyWhileTheBackgroundCameraIsAheadOfHerInWholePixels) {
    ArriveOnTheBeach();
    ASSERT_TRUE(Mission().ship) << "found in the background scene";
    ASSERT_TRUE(Mission().shipFollowing);
    ASSERT_TRUE(Mission().bgCam);
    GameObject& camera = Mission().bgCam->Object();
    const auto placeCamera = [&](float x) {
        // The camera follows the level's own as it moves; held here, it stays.
        Mission().bgCam->SetEnabled(false);
        camera.SetPosition({x, camera.Position().y, camera.Position().z});
    };

    placeCamera(Ship().Position().x - 1);
    const float still = Ship().Position().x;
    RunSeconds(1);
    EXPECT_EQ(Ship().Position().x, still) << "behind her, she waits";

    // Far enough ahead that she cannot catch up within the steps below, so she sails the whole
    // time.
    placeCamera(Ship().Position().x + 30);
    float last = Ship().Position().x;
    constexpr int STEPS = 120;
    for (int step = 0; step < STEPS; ++step) {
        RunSteps(1);
        const float x = Ship().Position().x;
        EXPECT_GE(x, last) << "never astern";
        const float pixels = x / GlobalVars::RoundingStep;
        // Dividing by the rounding step must give a whole number. The small margin is for
        // floating-point error.
        EXPECT_NEAR(pixels, std::round(pixels), 1e-3f);
        last = x;
    }
    // She covers her speed times the time of 120 steps. Her place is rounded to whole pixels, so
    // the distance may be off by up to two rounding steps.
    EXPECT_NEAR(last - still, Mission().ShipSpeed * Clock::STEP * STEPS, 2 * GlobalVars::RoundingStep);
}

TEST_F(BeachRescueTest, EachSalvoBringsAShellDownOnAHeroFourSecondsLater) {
    ArriveOnTheBeach();
    const size_t before = Shells();
    Mission().ProjectileEvent();
    // 3.9 seconds and then 0.2 more put the checks at 3.9 and 4.1, just before and just after the
    // four-second delay.
    RunGameSeconds(3.9f);
    EXPECT_EQ(Shells(), before);
    RunGameSeconds(0.2f);
    const auto shells = World::FindComponents<Script_ZuzodiMeteorAttack>();
    ASSERT_EQ(shells.size(), before + 1);
    const Script_ZuzodiMeteorAttack& shell = *shells.back();
    EXPECT_TRUE(shell.spawnAtTarget);
    EXPECT_EQ(shell.Object().Parent(), LevelSettings::SPT());
    EXPECT_NEAR(shell.Object().Position().x, Hero().Object().Position().x, 1.5f);
}

TEST_F(BeachRescueTest, WithoutTheShipOrTheBackgroundCameraTheMissionGoesOnUntroubled) {
    // Uses Arrive alone, because the ship and the camera have to be gone before the ship is told
    // to start. The events are then called by hand.
    Arrive("BeachRescueScalable");
    World::Destroy(&Mission().ship->Object());
    World::Destroy(&World::FindComponent<BackgroundCamera>()->Object());
    RunSteps(2);
    Mission().ship = nullptr;
    Mission().EventShipStart();
    EXPECT_FALSE(Mission().bgCam);
    Mission().Event1000();
    Mission().ProjectileEvent();
    // Longer than the four seconds a shell takes, so the salvo just fired comes due while there is
    // no ship.
    RunSeconds(5);
    EXPECT_TRUE(Mission().shipFollowing);
    EXPECT_FALSE(Mission().ship);
}

TEST_F(BeachRescueTest, TheEndFiresThreeSalvoesAtHeroesWhoCannotBeStruckAndPaysOnce) {
    ArriveOnTheBeach();
    LS_BeachScalable& mission = Mission();
    // The ship has not fired of her own accord yet, and the forced salvoes put her next one off.
    std::unordered_set<EntityId> seen;
    for (const auto& shell : World::FindComponents<Script_ZuzodiMeteorAttack>()) seen.insert(shell->Id());
    const size_t before = seen.size();
    const float start = Hero().Object().Position().x;
    const int coins = Record().coins;

    // Called twice on purpose. A second start would show as more than three shells or as a second
    // payment.
    mission.EndEvent();
    mission.EndEvent();
    EXPECT_TRUE(Hero().CantBeAttacked);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // Looks every tenth of a second, so that each shell is noticed during its short life.
    for (float t = 0; t < 12.5f; t += 0.1f) {
        RunGameSeconds(0.1f);
        // A shell is gone a little after it has fallen.
        for (const auto& shell : World::FindComponents<Script_ZuzodiMeteorAttack>()) seen.insert(shell->Id());
    }
    EXPECT_EQ(seen.size() - before, 3u)
        << "one shell for each forced salvo, however often the end was reached";
    EXPECT_GT(Hero().Object().Position().x, start + 20) << "off the screen";
    EXPECT_TRUE(Hero().CantBeAttacked);
    EXPECT_FALSE(mission.IsMissionEnding());
    // The mission is not yet ending after about 12.5 game seconds and must be by about 13.1, which
    // pins the length of the closing sequence between the two.
    RunGameSeconds(0.6f);
    ASSERT_TRUE(mission.IsMissionEnding());
    AcceptRewards();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
}

}  // namespace
