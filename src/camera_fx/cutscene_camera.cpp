/*
 * Hands its material to the Camera on the same object when it is created.
 */
#include "camera_fx/cutscene_camera.h"

#include "engine/render/camera.h"

void CutsceneCamera::Describe(TypeInfo<CutsceneCamera>& type) {
    type.Fields(MEMBER(PostProcessMat));
}
REGISTER_COMPONENT(CutsceneCamera);

void CutsceneCamera::OnCreate() {
    GetComponent<Camera>()->Effect = PostProcessMat;
}
