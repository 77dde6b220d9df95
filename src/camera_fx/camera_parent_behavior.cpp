/*
 * Sets up the camera rig and runs its late frame. OnCreate gathers the camera, respawn points,
 * walls and rails; OnLateFrame then moves the rig and places the child camera from it. Shake and
 * pixel snapping touch only the child, so they never feed back into the rig's own movement. Rail 0
 * also gives the level's bounds, unless the level overrides them, and GetCameraLevelPos expresses
 * the rig's position as a share of these.
 */
#include "camera_fx/camera_parent_behavior.h"

#include "camera_fx/pixel_snap.h"
#include "core/level_settings.h"
#include "core/objects/fall_respawn_point.h"
#include "core/objects/waypoint.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "ui/gui_driver.h"

namespace {

constexpr int SHAKE_STEPS = 5;
constexpr float SHAKE_STEP_SIZE = 0.05f;

Ref<Camera> CameraOnFirstChild(const GameObject& rig) {
    return rig.ChildCount() > 0 ? rig.Child(0)->GetComponent<Camera>() : nullptr;
}

void CheckRail(const std::vector<Ref<Waypoint>>& rail) {
    if (rail.size() < 2) rail.front()->Complain("a rail needs at least two waypoints");
    for (size_t i = 1; i < rail.size(); ++i) {
        // The rail is sorted, so equal indices are neighbours and one comparison with the
        // predecessor finds them.
        if (rail[i]->Index == rail[i - 1]->Index) {
            rail[i]->Complain("shares its Index with another waypoint of the rail");
        } else if (rail[i]->Object().Position().x <= rail[i - 1]->Object().Position().x) {
            rail[i]->Complain("x must ascend with Index along a rail");
        }
    }
    if (rail.back()->Blocker)
        rail.back()->Complain("the last waypoint is never passed: the rail must go on past a blocker");
}

}  // namespace

void CameraParentBehavior::Describe(TypeInfo<CameraParentBehavior>& type) {
    type.Fields(MEMBER(CamSpeedX), MEMBER(CurrentWPLayer), MEMBER(ZDist), MEMBER(shakingScale),
                MEMBER(TakeExtentsIntoAccount));
}
REGISTER_COMPONENT(CameraParentBehavior);

void CameraParentBehavior::OnCreate() {
    Instance = this;
    childCamera = CameraOnFirstChild(Object());
    if (!childCamera) {
        Log::Error("Camera parent can't find child camera");
        // Leaves before anything else is gathered, since the grid and the snapping both need the
        // camera.
        return SetEnabled(false);
    }
    GUIDriver::SetGameCamera(childCamera);
    PixelSnap::UseGridOf(*childCamera);

    for (const auto& point : World::FindComponents<FallRespawnPoint>())
        respawnPoints.push_back(&point->Object());
    for (GameObject* child : Object().ChildView()) {
        if (child->name.find("BlockingPlane") == std::string::npos) continue;
        cameraPlaneColliders.push_back(child->GetComponent<BoxCollider>());
    }
    // The order matters: the bounds are measured from the sorted rails.
    waypoints = SortIntoRails(World::FindComponents<Waypoint>());
    MeasureBounds();
    if (waypoints.contains(0)) ResetWaypoint(true);
}

std::map<int, CameraParentBehavior::Rail> CameraParentBehavior::SortIntoRails(
    const std::vector<Ref<Waypoint>>& all) {
    std::map<int, Rail> rails;
    for (const Ref<Waypoint>& waypoint : all) rails[waypoint->WPLayer].push_back(waypoint);
    // The sort is stable, so waypoints that share an Index keep the order in which they were
    // found.
    for (auto& [layer, rail] : rails)
        std::ranges::stable_sort(rail, {}, [](const auto& point) { return point->Index; });
    return rails;
}

void CameraParentBehavior::MeasureBounds() {
    const auto level = World::FindComponent<LevelSettings>();
    if (level && level->CameraBoundsOverride) {
        cameraBounds = {level->CameraBoundsOverrideMin, level->CameraBoundsOverrideMax};
        return;
    }
    if (!waypoints.contains(0)) return;
    // Starts as an empty box at the first waypoint; starting from a default box could draw the
    // origin into the bounds.
    cameraBounds = Bounds::Around(waypoints[0].front()->Object().Position(), Vec3());
    for (const Ref<Waypoint>& waypoint : waypoints[0]) {
        const Vec3 position = waypoint->Object().Position();
        cameraBounds.Encapsulate(position);
        // A waypoint at height 2 with ZExtents 3 raises the upper bound to at least 5.
        if (TakeExtentsIntoAccount) cameraBounds.Encapsulate(position + Axis::Up * waypoint->ZExtents);
    }
}

Vec3 CameraParentBehavior::GetCameraLevelPos() const {
    const Vec3 offset = Object().Position() - cameraBounds.min;
    const Vec3 span = cameraBounds.Size();
    Vec3 share;
    // With bounds from 10 to 50, a rig at 20 gives 0.25. An axis without extent, such as the
    // height of a level rail, gives 0 instead of dividing by zero.
    for (int axis = 0; axis < 3; ++axis) share[axis] = span[axis] > 0 ? offset[axis] / span[axis] : 0;
    return share;
}

Vec3 CameraParentBehavior::GetSnappedPosition() const {
    return childCamera->Object().Position();
}

void CameraParentBehavior::OnLateFrame() {
    UpdatePlanes();
    AdvanceTween();
    shakeTimer -= Clock::Delta();
    // The timer goes on falling below zero; the flag is what ends the shake and stays off until
    // the next one.
    shaking = shaking && shakeTimer >= 0;
    if (waypoints.empty()) {
        StepWithoutRail();
    } else {
        StepOnRail();
    }
    SnapCamera();
}

void CameraParentBehavior::SnapCamera() {
    Vec3 position = Object().Position();
    // A shake's time stands still during a pause, and so does the picture.
    if (shaking && Clock::Delta() > 0) {
        // Shakes x and y but not depth, by at most 5 steps of 0.05, or 0.25 units, times
        // shakingScale.
        for (int axis = 0; axis < 2; ++axis) {
            position[axis] +=
                static_cast<float>(Random::Range(-SHAKE_STEPS, SHAKE_STEPS)) * SHAKE_STEP_SIZE * shakingScale;
        }
    }
    // Snapping comes after the shake, so that a shaken picture also lies on the pixel grid.
    childCamera->Object().SetPosition(PixelSnap::Nearest(position));
    OnCamSnapped();
}

void CameraParentBehavior::Shake(float time) {
    // A new shake replaces what is left of the last one, even if it is shorter.
    shakeTimer = time;
    shaking = true;
}

void CameraParentBehavior::ShakeCamera(float time) {
    if (Instance) Instance->Shake(time);
}

void CameraParentBehavior::Validate() const {
    if (!CameraOnFirstChild(Object())) Complain("the first child must carry the camera");
    // Sorts the scene's waypoints afresh, so validation does not depend on OnCreate having run.
    const auto rails = SortIntoRails(World::FindComponents<Waypoint>());
    // A scene without waypoints is fine, but once there are some, rail 0 is needed for the bounds
    // and the current layer's rail for CurrentRail, whose lookup throws on a missing key.
    if (!rails.empty() && !(rails.contains(0) && rails.contains(CurrentWPLayer))) {
        Complain("rail 0 and the rail of CurrentWPLayer must exist");
    }
    for (const auto& [layer, rail] : rails) CheckRail(rail);
}
