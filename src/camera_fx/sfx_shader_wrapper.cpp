/*
 * Moves one timer up or down by the sign of fadeDir and derives both the material's fade and the
 * volume from it. At either end it turns round or rests.
 */
#include "camera_fx/sfx_shader_wrapper.h"

#include "camera_fx/material_channel.h"
#include "camera_fx/progress.h"
#include "engine/audio/audio_source.h"

void SfxShaderWrapper::Describe(TypeInfo<SfxShaderWrapper>& type) {
    type.Fields(MEMBER(fadeTime), MEMBER(fadeDir), MEMBER(maxFade), MEMBER(controlVolume), MEMBER(roundTrip));
}
REGISTER_COMPONENT(SfxShaderWrapper);

void SfxShaderWrapper::OnCreate() {
    // A fade out has to start from a full timer, or it would be over at once.
    if (fadeDir < 0) fadeTimer = fadeTime;
    if (Object().ChildCount() > 0) myAS = Object().Child(0)->GetComponent<AudioSource>();
}

void SfxShaderWrapper::OnStep() {
    if (fadeDir == 0) return;
    fadeTimer += Clock::STEP * static_cast<float>(fadeDir);
    const float fade = Progress(fadeTimer, fadeTime);
    // The volume runs from 0 to 1 whatever maxFade is.
    if (myAS && controlVolume) myAS->Volume = fade;
    SetChannel(*GetComponent<Renderer>(), "_Params", 0, fade * maxFade);

    // Tested after the values are written, so the exact end value is shown before the fade rests.
    if (fadeDir > 0 && fadeTimer > fadeTime)
        fadeDir = roundTrip ? -1 : 0;
    else if (fadeDir < 0 && fadeTimer < 0)
        fadeDir = 0;
}
