#pragma once

#include "camera_fx/base_fx_script.h"
#include "engine/audio/audio_clip.h"

class Light;
class WeaponTrailRendererController;

/// The mage's finisher: a ball that swells as it rises, then drops onto whoever lies below.
class Special_FinisherMagic : public BaseFXScript {
public:
    float sizeTime = 0.5f;
    /// How long it rises.
    float adjTime = 0.2f;
    float adjSpeed = 0.5f;
    float fallSpeed = 0.5f;
    float trailStep = 0.1f;
    Asset<AudioClip> igniteSnd;

    static void Describe(TypeInfo<Special_FinisherMagic>& type);

    void SetOwner(Ref<CharController> cc) override { owner = cc; }
    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void Grow();
    void DrawTrail();

    Ref<CharController> owner;
    Ref<Light> myLight;
    Ref<WeaponTrailRendererController> myTrailController;
    float finalLightRange = 0;
    float lifetimer = 0;
    float lastStepPos = 1000;
    bool ignited = false;
};
