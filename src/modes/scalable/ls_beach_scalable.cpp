/*
 * Runs the beach rescue: broken cages free captives and open the stops, while a ship in the
 * background scene trails the camera. Handlers react to level events and set flags; OnStep does
 * the continuous work of finding the ship once, moving it and putting away captives left behind.
 * The ship and the start signal may come in either order, so shipFollowing remembers the signal
 * until the ship is found. EndEvent then schedules the closing salvoes, the heroes' run and the
 * rewards on timers.
 */
#include "modes/scalable/ls_beach_scalable.h"

#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "camera_fx/background_camera.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/script_controller.h"
#include "core/objects/waypoint.h"
#include "core/props/special_firing_ship.h"
#include "levels/story_script.h"
#include "players/player_spawnpoint.h"
#include "text/loc_mid.h"

void LS_BeachScalable::Describe(TypeInfo<LS_BeachScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(captives), MEMBER(cagewp1), MEMBER(cagewp2), MEMBER(cagewp3), MEMBER(ShipSpeed),
                MEMBER(projectile), MEMBER(soundAkdar), MEMBER(soundHorn), MEMBER(metal));
    type.Handlers(MEMBER(Event000), MEMBER(EventShipStart), MEMBER(EventAkdar), MEMBER(ProjectileEvent),
                  MEMBER(OnCageBroken000), MEMBER(OnCageBroken001), MEMBER(OnCageBroken002),
                  MEMBER(OnCageBroken003), MEMBER(OnCageBroken004), MEMBER(OnCageBroken005), MEMBER(EndEvent),
                  MEMBER(Event1000));
}
REGISTER_COMPONENT(LS_BeachScalable);

void LS_BeachScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (captives.size() != CAGES || std::ranges::count(captives, nullptr) > 0)
        Complain("the beach needs its six captives, two for each stop");
    // The waypoints must start out held, because OnCageBroken only writes ScriptBlocked when a
    // cage breaks; one that began open would let the heroes pass with both cages whole.
    for (const Ref<Waypoint>& stop : {cagewp1, cagewp2, cagewp3}) {
        if (!stop || !stop->ScriptBlocked)
            Complain("each stop needs a waypoint held until its cages are broken");
    }
    if (!projectile || !projectile->GetComponent<Script_ZuzodiMeteorAttack>())
        Complain("the ship's salvo needs a falling shell as projectile");
    const auto settings = Object().GetComponent<LevelSettings>();
    if (settings && settings->BackgroundLevelPath.empty())
        Complain("the warship sails in a background scene");
}

void LS_BeachScalable::Event000() {
    STANDARD_DIE_HANDLING();
}

// The ship may still be unknown here. The flag is set regardless, and OnStep starts the firing
// when it finds her.
void LS_BeachScalable::EventShipStart() {
    shipFollowing = true;
    if (ship) ship->SetFiring(true);
    bgCam = World::FindComponent<BackgroundCamera>();
    LevelSettings::PlaySound(soundHorn, HORN_VOLUME);
}

void LS_BeachScalable::EventAkdar() {
    LevelSettings::PlaySound(soundAkdar, WAR_CRY_VOLUME);
}

void LS_BeachScalable::ProjectileEvent() {
    TimeEvent(SHELL_FLIGHT, [this] {
        // Tested when the timer runs, four seconds after the event, not when it is set.
        if (!projectile) return;
        const Ref<GameObject> shell = World::Instantiate(projectile, LevelSettings::SPT());
        shell->SetLocalPosition(shell->LocalPosition() + Vec3(0, SHELL_LIFT, 0));
        // It comes down on one of the heroes, wherever he stands.
        if (const auto fall = shell->GetComponent<Script_ZuzodiMeteorAttack>()) fall->spawnAtTarget = true;
    });
}

void LS_BeachScalable::OnCageBroken(int k) {
    // The range test must come first, since freed is indexed by k. The exchange marks the cage and
    // detects a repeat in one step, so a second report can't raise the stop's count.
    if (k < 0 || k >= CAGES || std::exchange(freed[k], true)) return;
    // A missing captive skips only the run; the cage still counts, so the stop can open.
    if (const Ref<ScriptController> captive = captives.at(k)) {
        if (const auto cc = captive->GetComponent<CharController>()) cc->SetFriendly(false);
        StoryScript::TakeControl(captive);
        captive->Goto(ScriptTarget::Runto, captive->Object().LocalPosition() + Vec3(CAPTIVE_RUN, 0, 0));
    }
    // Cage 3 gives 3 / 2 + 1 = 2, the second stop. Its first broken cage leaves 1 < 2 and the
    // waypoint held; the other makes 2 < 2 false and releases it.
    const int stop = StopOf(k);
    int& broken = stop == 1 ? cages1 : stop == 2 ? cages2 : cages3;
    ++broken;
    if (const Ref<Waypoint> wp = stop == 1 ? cagewp1 : stop == 2 ? cagewp2 : cagewp3)
        wp->ScriptBlocked = broken < CAGES_PER_STOP;
    LevelSettings::PlaySound(metal, METAL_VOLUME);
}

void LS_BeachScalable::EndEvent() {
    if (std::exchange(endStarted, true)) return;
    LevelSettings::BeginScript(true);
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers())
        hero->CantBeAttacked = true;
    // The heroes run off the screen, whichever side.
    CameraParentBehavior::DisablePlaneCollider(CameraParentBehavior::BOTH_PLANES, true);
    // The number matches the handler Event1000, which forces the ship to fire.
    for (const float at : END_SALVOES) TimeEvent(at, SALVO_EVENT);
    TimeEvent(END_RUN_AFTER, [] {
        // The heroes are fetched again when the timer runs, so the run and the protection apply to
        // those present at that moment.
        for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
            StoryScript::RunToX(hero, hero->Object().LocalPosition().x + END_RUN);
            hero->CantBeAttacked = true;
        }
    });
    // The last salvo at 7.2 seconds plus a flight of 4 lands at 11.2, ahead of the rewards at 13.
    TimeEvent(END_REWARDS_AFTER, [this] {
        EndMission(LocMID::MM_CGM_BeachReward,
                   "You've freed all Ijmer prisoners. Now they'll contribute greatly into war effort.");
    });
}

void LS_BeachScalable::Event1000() {
    if (ship) ship->ForceFire();
}

void LS_BeachScalable::OnStep() {
    ScalableLevelScript::OnStep();
    // Comes before the early return below, so captives are put away even while no background is
    // loaded.
    PutAwayCaptivesBehind();
    const auto settings = LevelSettings::Instance;
    if (!settings || !settings->BackgroundLoaded) return;
    // The background's objects are all there once it is loaded, so one search is enough.
    if (!std::exchange(shipSought, true)) {
        // The search is not repeated if it finds nothing. accpos must take the ship's x here, or
        // FollowCamera would move her to 0.
        ship = World::FindComponent<SpecialFiringShip>();
        if (ship) accpos = ship->Object().Position().x;
        // The signal to sail may have come before she was found.
        if (ship && shipFollowing) ship->SetFiring(true);
    }
    if (ship) FollowCamera();
}

void LS_BeachScalable::FollowCamera() {
    if (shipFollowing && bgCam) {
        // She sails only while the camera is ahead of her and waits otherwise, so she never runs
        // far past it.
        if (bgCam->Object().Position().x > ship->Object().Position().x) {
            ship->StartEngines();
            accpos += ShipSpeed * Clock::STEP;
        } else {
            ship->StopEngines();
        }
    }
    const Vec3 at = ship->Object().Position();
    // Only the floored value goes to the object. The exact x stays in accpos, because steps
    // smaller than a pixel would be lost if they were added to the snapped position.
    ship->Object().SetPosition({PixelSnap::Floor(accpos), at.y, at.z});
}

void LS_BeachScalable::PutAwayCaptivesBehind() {
    const auto rig = CameraParentBehavior::Instance;
    if (!rig) return;
    const float cameraX = rig->Object().Position().x;
    // Applies to captives still in their cages too. With the camera at 70, one at 49 is 21 behind
    // and is switched off; one at 50 is exactly 20 behind and stays.
    for (const Ref<ScriptController>& captive : captives) {
        if (captive && captive->Object().ActiveSelf() &&
            cameraX - captive->Object().Position().x > CAPTIVE_GONE_BEHIND)
            captive->Object().SetActive(false);
    }
}
