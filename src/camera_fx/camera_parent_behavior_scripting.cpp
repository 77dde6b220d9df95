/*
 * Holds what scripts and the level ask of the camera rig: tweens, the planes that hold players in
 * the picture, and respawn places. A tween switches the rig's box colliders off, is moved by
 * TweenOnRail or StepWithoutRail, and is timed and finished through AdvanceTween and EndTween,
 * which switch them on again and send the event. The planes also open for a while when a player
 * has strayed, and cameraPlaneBlocked remembers which ones must then stay open.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/level_events.h"
#include "core/level_settings.h"
#include "engine/physics/collider.h"
#include "players/player_spawnpoint.h"

namespace {

/// A player this far from the rig has been thrown out of the picture, past a blocking plane.
constexpr float STRAY_DISTANCE = 11.5f;
constexpr float SECONDS_TO_WALK_BACK = 1.5f;
constexpr float RESPAWN_REACH = 15;

}  // namespace

// A zero `from` means the rig's present position. A time of 0 lets TweenOnRail derive the duration
// from the camera's speed, and a negative event sends nothing.
void CameraParentBehavior::Tween(float time, const Vec2& from, const Vec2& to, int evtOnDone) {
    tween = TweenState{from == Vec2() ? Vec2(Object().Position()) : from, to, time, evtOnDone};
    CameraCollisionSetEnabled(false);
}

void CameraParentBehavior::AdvanceTween() {
    // On a rail, a duration of 0 is still to be worked out, so time must not run yet. Without
    // rails it means a jump to the end in this very call.
    if (!tween || (tween->duration == 0 && !waypoints.empty())) return;
    tween->elapsed += Clock::Delta();
    if (tween->elapsed <= tween->duration && tween->duration > 0) return;
    if (waypoints.empty()) Object().SetPosition(Vec3(tween->to, Object().Position().z));
    EndTween();
}

void CameraParentBehavior::EndTween() {
    const int event = tween->event;
    // The event number is copied out before the reset destroys it, and the reset precedes the
    // broadcast so that a listener can start a new tween without losing it.
    tween.reset();
    CameraCollisionSetEnabled(true);
    if (event >= 0) LevelSettings::SPT()->Broadcast(EventName(event));
}

void CameraParentBehavior::TweenOnRail(const Vec3& destination) {
    if (tween->duration == 0) {
        // From x = 4 to x = 10 at speed 3 the tween takes 2 seconds. On a rail `to` only sets this
        // time; the path ends at `destination`, which is passed in afresh on each step.
        const float distance = std::abs((tween->to == Vec2() ? destination.x : tween->to.x) - tween->from.x);
        if (distance == 0 || CamSpeedX <= 0) {
            Object().SetPosition(destination);
            return EndTween();
        }
        tween->duration = distance / CamSpeedX;
    }
    Object().SetPosition(
        Lerp(Vec3(tween->from, destination.z), destination, tween->elapsed / tween->duration));
}

void CameraParentBehavior::StepWithoutRail() {
    if (tween && tween->duration > 0) {
        const float eased = SmoothStep(0, 1, tween->elapsed / tween->duration);
        Object().SetPosition(Vec3(Lerp(tween->from, tween->to, eased), Object().Position().z));
    }
    // The exchange returns the old flag, so the event goes out on the first step only.
    if (std::exchange(zeroWaypointsTriggered, true)) return;
    LevelSettings::SPT()->Broadcast("ZeroWaypointsEvent", {}, Delivery::Optional);
}

void CameraParentBehavior::DisablePlaneCollider(int i, bool disable) {
    CameraParentBehavior& rig = *Instance;
    if (i < BOTH_PLANES) {
        rig.cameraPlaneColliders.at(i)->SetEnabled(!disable);
        // Recorded so that UpdatePlanes does not switch the plane back on when its timer runs out.
        rig.cameraPlaneBlocked.at(i) = disable;
        return;
    }
    for (const Ref<BoxCollider>& plane : rig.cameraPlaneColliders) plane->SetEnabled(!disable);
    rig.cameraPlaneBlocked.fill(disable);
}

void CameraParentBehavior::CameraCollisionSetEnabled(bool set) {
    for (const Ref<BoxCollider>& box : Object().GetComponentsInChildren<BoxCollider>()) box->SetEnabled(set);
}

void CameraParentBehavior::UpdatePlanes() {
    // The two lists are matched by index, so they must be equally long. While a script is active
    // the timer stands still too.
    if (cameraPlaneColliders.size() != cameraPlaneBlocked.size() || LevelSettings::IsScriptActive()) return;
    if (disabledPlanesTimer > 0) {
        disabledPlanesTimer -= Clock::Delta();
        if (disabledPlanesTimer > 0) return;
        for (size_t i = 0; i < cameraPlaneBlocked.size(); ++i) {
            if (!cameraPlaneBlocked[i]) cameraPlaneColliders[i]->SetEnabled(true);
        }
    } else if (AnyPlayerStrayed()) {
        for (const Ref<BoxCollider>& plane : cameraPlaneColliders) plane->SetEnabled(false);
        disabledPlanesTimer = SECONDS_TO_WALK_BACK;
    }
}

// Measured along x to either side: with the rig at 20, a player below 8.5 or above 31.5 has
// strayed.
bool CameraParentBehavior::AnyPlayerStrayed() const {
    return std::ranges::any_of(
        PlayerSpawnpoint::GetCharControllers(), [&](const Ref<CharController>& player) {
            return player && std::abs(player->Object().Position().x - Object().Position().x) > STRAY_DISTANCE;
        });
}

// Picks the respawn point nearest to the rig in x. With the rig at 100 and points at 90 and 108,
// the reach shrinks from 15 to 10 and then 8, so the second wins. A point exactly 15 away is too
// far. Distances use world positions, but the result is a local one.
std::optional<Vec3> CameraParentBehavior::GetRespawnCoordinates() {
    if (!Instance) return std::nullopt;
    std::optional<Vec3> nearest;
    float reach = RESPAWN_REACH;
    for (const Ref<GameObject>& point : Instance->respawnPoints) {
        if (!point) continue;
        const float distance = std::abs(point->Position().x - Instance->Object().Position().x);
        if (distance >= reach) continue;
        reach = distance;
        nearest = point->LocalPosition();
    }
    return nearest;
}
