/*
 * Feeds the camera's screen material with the chosen filter, the fade and the picture's scale on
 * each frame. Fading in is the initial state, so a scene rises from black without a call to
 * StartFade.
 */
#include "camera_fx/camera_script.h"

#include "core/save/persistence.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"

void CameraScript::Describe(TypeInfo<CameraScript>& type) {
    type.Fields(MEMBER(fadeSpeed), MEMBER(mat), MEMBER(matFilter), MEMBER(matScanline),
                MEMBER(matScanlineWarp));
}
REGISTER_COMPONENT(CameraScript);

Ref<CameraScript> CameraScript::Find() {
    return World::FindComponent<CameraScript>();
}

void CameraScript::OnCreate() {
    camera = GetComponent<Camera>();
    Show();
}

void CameraScript::StartFade(int dir) {
    fadeTimer = 0;
    fadingStatus = dir;
}

void CameraScript::OnFrame() {
    // The first frame's time is left out of the fade.
    if (std::exchange(frameSkipped, true) && fadingStatus != 0) AdvanceFade();
    Show();
}

void CameraScript::AdvanceFade() {
    fadeTimer += Clock::RealDelta();
    // fadeSpeed is a duration: at 2, half a second gives 0.25, so a fade out shows 0.75.
    const float done = Clamp01(fadeTimer / fadeSpeed);
    Fade = fadingStatus == FADE_OUT ? 1 - done : done;
    if (done == 1) fadingStatus = 0;
}

void CameraScript::Show() {
    const GameOptionsExt options =
        Persistence::Instance ? Persistence::GetGameOptionsExt() : GameOptionsExt();
    // shownFilter starts at -1, so the first call picks a material. The values below are set
    // afterwards because a switch replaces the material that holds them.
    if (options.videoFilter != shownFilter) {
        shownFilter = options.videoFilter;
        camera->ScreenMaterial =
            *std::array{&mat, &matFilter, &matScanline, &matScanlineWarp}.at(shownFilter);
    }
    camera->ScreenMaterial.SetFloat("_Fade", Fade);
    camera->ScreenMaterial.SetVector("_Scale", Vec4(options.scale, Picture::FitOn(Screen::Size()), 0));
}

void CameraScript::Validate() const {
    if (!GetComponent<Camera>()) Complain("needs a Camera on its object");
}
