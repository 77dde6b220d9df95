/*
 * Two components that each configure the Camera on their own object once and then leave the
 * drawing to it.
 */
#include "camera_fx/camera_passes.h"

#include "engine/render/camera.h"

void CutsceneCamera::Describe(TypeInfo<CutsceneCamera>& type) {
    type.Fields(MEMBER(PostProcessMat));
}
REGISTER_COMPONENT(CutsceneCamera);

void CutsceneCamera::OnCreate() {
    GetComponent<Camera>()->Effect = PostProcessMat;
}

void SilhouetteCameraScript::Describe(TypeInfo<SilhouetteCameraScript>& type) {
    type.Fields(MEMBER(silhouetteShader));
}
REGISTER_COMPONENT(SilhouetteCameraScript);

// The replacement material and its tag are set as a pair on the camera, which must sit on the same
// object.
void SilhouetteCameraScript::OnStart() {
    const Ref<Camera> camera = GetComponent<Camera>();
    camera->Replacement = silhouetteShader;
    camera->ReplacementTag = "SilhouetteTag";
}
