/*
 * On creation publishes the rig, finds the pawn and the camera, and makes that camera's pixels the
 * grid. From then on it moves only when OnControllerUpdated is called, and passes the new position
 * to its listeners.
 */
#include "camera_fx/simple_snapcamera.h"

#include "camera_fx/pixel_snap.h"
#include "engine/render/camera.h"
#include "players/player_controller.h"
#include "ui/gui_driver.h"

void SimpleSnapcamera::Describe(TypeInfo<SimpleSnapcamera>& type) {
    type.Fields(MEMBER(zrange), MEMBER(xoffset));
}
REGISTER_COMPONENT(SimpleSnapcamera);

void SimpleSnapcamera::OnCreate() {
    Instance = this;
    if (const auto pawn = World::FindComponent<PlayerController>()) {
        target = &pawn->Object();
    } else {
        Log::Error("can't find target");
    }
    childCamera = Object().GetComponentInChildren<Camera>();
    // Leaves before the grid and the GUI are set up, and GetCam stays empty.
    if (!childCamera) return Log::Error("can't find camera");
    GUIDriver::SetGameCamera(childCamera);
    PixelSnap::UseGridOf(*childCamera);
}

void SimpleSnapcamera::OnControllerUpdated() {
    // Nothing is rounded here: the rig is on the grid only because the model already is.
    const Vec3 position = target->Child(0)->Position() + Vec3(xoffset, 0, -zrange);
    Object().SetPosition(position);
    OnSnapped(Vec2(position));
}
