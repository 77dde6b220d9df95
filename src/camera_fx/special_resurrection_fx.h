#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class Light;

/// A light that swells, shrinks to nothing and is destroyed.
class SpecialResurrectionFX : public Component {
public:
    Ref<Light> myLight;
    /// Runs up to `bounceTime`, where the light is full, and back to 0.
    float timer = 0.5f;
    float bounceTime = 1;
    float speed = 1;
    Asset<AudioClip> clp;

    static void Describe(TypeInfo<SpecialResurrectionFX>& type);

    void OnCreate() override;
    void OnStep() override;

private:
    void Show(float strength);

    float iRange = 0;
    float iIntensity = 0;
    float iScale = 1;
    float dir = 1;
};
