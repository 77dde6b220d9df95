#pragma once

#include "engine/scene/component.h"

class AudioSource;

/// Fades a material in or out through the x of its "_Params", and with it the sound on its first child.
class SfxShaderWrapper : public Component {
public:
    float fadeTime = 2;
    /// +1 fades in, -1 out, 0 rests.
    int fadeDir = 0;
    float maxFade = 1;
    bool controlVolume = false;
    /// Fades out again as soon as it is full.
    bool roundTrip = false;

    float fadeTimer = 0;

    static void Describe(TypeInfo<SfxShaderWrapper>& type);

    void OnCreate() override;
    void OnStep() override;

private:
    Ref<AudioSource> myAS;
};
