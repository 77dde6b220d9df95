/*
 * Shifts a layer sideways each time the camera rig reports a snapped position. The shift is always
 * worked out from the x noted at start, so rounding cannot build up.
 */
#include "camera_fx/parallax_layer.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"

void ParallaxLayer::Describe(TypeInfo<ParallaxLayer>& type) {
    type.Fields(MEMBER(Speed));
}
REGISTER_COMPONENT(ParallaxLayer);

void ParallaxLayer::OnStart() {
    homeX = Object().Position().x;
    CameraParentBehavior::Instance->OnCamSnapped.Add(this, &ParallaxLayer::FollowCamera);
}

void ParallaxLayer::FollowCamera() {
    const float cameraX = CameraParentBehavior::Instance->GetSnappedPosition().x;
    Vec3 position = Object().Position();
    // With Speed 0.2 and the camera at 10, the layer stands at homeX + 8.
    position.x = homeX + cameraX - PixelSnap::Nearest(cameraX * Speed);
    Object().SetPosition(position);
}
