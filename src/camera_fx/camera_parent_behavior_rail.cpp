/*
 * Moves the camera rig along a chain of waypoints after the players. Each step turns the players'
 * position into a wanted progress on the current stretch, moves the stored progress toward it and
 * places the rig between the stretch's two waypoints. currentWaypoint and prevWaypointDelta
 * together say where the rig is, so a change of stretch must adjust both. Reaching either end
 * tries to pass to the neighbouring stretch, while a running tween replaces following and passing
 * alike.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "players/player_controller.h"
#include "players/player_spawnpoint.h"
#include "ui/gui_driver.h"

namespace {

/// The least progress that the camera aims at: just enough to fall back onto the previous stretch.
constexpr float JUST_BEHIND = -0.00001f;

float XOf(const Ref<Waypoint>& waypoint) {
    return waypoint->Object().Position().x;
}

/// At the level's height 0, so that jumps and platforms never lift the camera.
Vec3 GroundPointUnder(const PlayerController& player) {
    const Vec3 local = player.Object().LocalPosition();
    return PixelSnap::Nearest(LevelSettings::SPT()->TransformPoint({local.x, 0, local.z}));
}

Vec3 FollowTarget() {
    const Ref<PlayerController> first = PlayerSpawnpoint::GetPlayer(0);
    const Ref<PlayerController> second = PlayerSpawnpoint::GetPlayer(1);
    if (!first) return {};
    if (!second || Persistence::GetNumPlayers() == 1) return GroundPointUnder(*first);
    // Halving two snapped values can land between steps, as 3 and 4 give 3.5, so x and y are
    // snapped again.
    const Vec3 middle = (GroundPointUnder(*first) + GroundPointUnder(*second)) * 0.5f;
    return {PixelSnap::Nearest(middle.x), PixelSnap::Floor(middle.y), middle.z};
}

}  // namespace

// Needs a waypoint after the current one. ResetWaypoint and PassForward keep this true by not
// letting the rail's last waypoint start a stretch.
Ref<Waypoint> CameraParentBehavior::GetNextWaypoint() const {
    return CurrentRail().at(currentWaypoint + 1);
}

void CameraParentBehavior::SetWPLayer(int layer) {
    CurrentWPLayer = layer;
    ResetWaypoint(false);
}

void CameraParentBehavior::ResetWaypoint(bool initial) {
    const Ref<PlayerSpawnpoint> spawner = initial ? World::FindComponent<PlayerSpawnpoint>() : nullptr;
    const float x = (spawner ? spawner->Object() : PlayerSpawnpoint::GetPlayer(0)->Object()).Position().x;
    currentWaypoint = 0;
    // Without a stretch there is no progress to place: a scene without rails, or a rail being laid.
    const auto found = waypoints.find(CurrentWPLayer);
    if (found == waypoints.end() || found->second.size() < 2) return;
    const Rail& rail = found->second;
    // The last start to the left of x wins. With waypoints at 0, 10 and 20 and x = 12, stretch 1
    // is chosen and the progress is (12 - 10) / 10 = 0.2.
    for (int i = 0; i + 1 < std::ssize(rail); ++i) {
        if (x > XOf(rail[i])) currentWaypoint = i;
    }
    prevWaypointDelta = ProgressAt(x);
}

float CameraParentBehavior::StretchLength() const {
    return XOf(GetNextWaypoint()) - XOf(StretchStart());
}

// Only x counts, and the result may lie outside 0 to 1. The stretch's two waypoints must differ in
// x, or this divides by zero.
float CameraParentBehavior::ProgressAt(float x) const {
    return (x - XOf(StretchStart())) / StretchLength();
}

void CameraParentBehavior::StopCamera() {
    // A second stop finds the speed already at 0 and leaves cachedSpeed alone; otherwise
    // ResumeCamera would bring back 0.
    if (Instance->CamSpeedX != 0) Instance->cachedSpeed = std::exchange(Instance->CamSpeedX, 0);
}

void CameraParentBehavior::ResumeCamera() {
    Instance->CamSpeedX = Instance->cachedSpeed;
}

// ZExtents acts as headroom above the rail: with both waypoints at height 1 and extents of 2 and
// 4, halfway along y may run from 1 to 4. snappedCameraZ must be set before the call.
Vec3 CameraParentBehavior::PlaceOnRail(float progress, float targetY) const {
    const Waypoint& start = *StretchStart();
    const Waypoint& end = *GetNextWaypoint();
    const Vec3 point = Lerp(start.Object().Position(), end.Object().Position(), progress);
    const float headroom = Lerp(start.ZExtents, end.ZExtents, progress);
    return {point.x, Clamp(targetY, point.y, point.y + headroom), *snappedCameraZ};
}

void CameraParentBehavior::StepOnRail() {
    if (currentWaypoint == 0) StretchStart()->OnReach();
    const Vec3 target = FollowTarget();
    // Taken from the first target only, so players walking in depth do not move the camera in z.
    if (!snappedCameraZ) snappedCameraZ = target.z - ZDist;
    const float wanted = Clamp(ProgressAt(target.x), JUST_BEHIND, 1);
    if (tween) return TweenOnRail(PlaceOnRail(wanted, target.y));

    Follow(wanted, target.y);
    if (prevWaypointDelta >= 1) {
        PassForward();
    } else if (prevWaypointDelta < 0) {
        PassBackward();
    }
}

void CameraParentBehavior::Follow(float wanted, float targetY) {
    const Waypoint& start = *StretchStart();
    const bool backward = wanted < prevWaypointDelta;
    // A LeftWay stretch lets progress only fall, BothWays lets it go either way, and otherwise it
    // only rises.
    const bool allowed = start.LeftWay ? backward : start.BothWays || !backward;
    // A script may move a waypoint along with something that the camera follows, so the stretch's length is
    // read afresh: the camera keeps its speed in units whatever the stretch has become.
    if (allowed)
        prevWaypointDelta =
            MoveTowards(prevWaypointDelta, wanted, Clock::Delta() * CamSpeedX / StretchLength());
    // Done even when progress may not change, so that height still follows the target.
    Object().SetPosition(PlaceOnRail(prevWaypointDelta, targetY));
}

void CameraParentBehavior::PassForward() {
    const Ref<Waypoint> gate = GetNextWaypoint();
    gate->OnReach();
    // OnReach comes first, so what it changes already counts for IsReady. While the gate holds,
    // progress stays at 1 and OnReach is called again on each step.
    if (!gate->IsReady() || currentWaypoint + 2 >= std::ssize(CurrentRail())) return;
    ++currentWaypoint;
    prevWaypointDelta -= 1;
    if (!gate->Blocker) return;
    GUIDriver::BlinkGoSprite();
    gate->OnBlockerResolved();
}

void CameraParentBehavior::PassBackward() {
    const Ref<Waypoint> gate = StretchStart();
    gate->OnReach();
    if (currentWaypoint == 0 || !gate->IsReady()) return;
    --currentWaypoint;
    // From just below 0 this gives 0.99999, short of the 1 that would send the camera forward
    // again.
    prevWaypointDelta += 1;
    if (!gate->Blocker) return;
    GUIDriver::BlinkGoSpriteReverse();
    gate->OnBlockerResolved();
}
