/*
 * Gives its camera a replacement material and the tag that goes with it, once at start, so a later
 * change to silhouetteShader is not passed on from here.
 */
#include "camera_fx/silhouette_camera_script.h"

#include "engine/render/camera.h"

void SilhouetteCameraScript::Describe(TypeInfo<SilhouetteCameraScript>& type) {
    type.Fields(MEMBER(silhouetteShader));
}
REGISTER_COMPONENT(SilhouetteCameraScript);

void SilhouetteCameraScript::OnStart() {
    const Ref<Camera> camera = GetComponent<Camera>();
    camera->Replacement = silhouetteShader;
    camera->ReplacementTag = "SilhouetteTag";
}
