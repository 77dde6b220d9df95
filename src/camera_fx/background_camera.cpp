/*
 * Places the background camera by the rig's share of the level's bounds, then sets each layer's x
 * from the camera's. Nothing is accumulated between frames, so a jump of the rig needs no special
 * care.
 */
#include "camera_fx/background_camera.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"
#include "core/level_script.h"
#include "engine/render/camera.h"

void BackgroundCamera::Describe(TypeInfo<BackgroundCamera>& type) {
    type.Fields(MEMBER(startPos), MEMBER(endPos), MEMBER(pfxFog), MEMBER(layers), MEMBER(layerParams),
                MEMBER(RoundupFirst));
}
REGISTER_COMPONENT(BackgroundCamera);

void BackgroundCamera::OnStart() {
    GetComponent<Camera>()->Effect = pfxFog;
    if (LevelScript::Instance) LevelScript::Instance->OnBackgroundLoaded(this);
}

// The rig has placed itself by now, so the background never trails the level, whatever the game speed.
void BackgroundCamera::OnLateFrame() {
    if (!CameraParentBehavior::Instance) return;
    const Vec3 progress = CameraParentBehavior::Instance->GetCameraLevelPos();
    const Vec3 exact{Lerp(startPos.x, endPos.x, progress.x), Lerp(startPos.y, endPos.y, progress.y),
                     startPos.z};
    const Vec3 snapped = PixelSnap::Floor(exact);
    Object().SetLocalPosition(snapped);

    // The camera itself is snapped either way; this only chooses the x that the layers are
    // reckoned from.
    const float cameraX = RoundupFirst ? snapped.x : exact.x;
    const float travelled = progress.x * (endPos.x - startPos.x);
    for (size_t i = 0; i < layers.size(); ++i) {
        Vec3 position = layers[i]->LocalPosition();
        // With a camera path from 0 to 40 and progress 0.5, both cameraX and travelled are 20. A
        // parameter of 0 puts the layer at 20, 0.25 at 15, and 1 leaves it at 0.
        position.x = PixelSnap::Floor(cameraX - travelled * layerParams.at(i));
        layers[i]->SetLocalPosition(position);
    }
}

void BackgroundCamera::Validate() const {
    if (layers.size() != layerParams.size()) Complain("expected one of layerParams for each of layers");
}
