#pragma once

#include "engine/scene/component.h"

class Light;
class LightController;
class ParticleSystem;
class SpriteRenderer;

/// Flares up when a player walks into it. Once lit and left behind, it destroys its parent.
class Special_Brazier : public Component {
public:
    Ref<Light> myLight;
    Ref<ParticleSystem> psys;
    /// The glow.
    Ref<SpriteRenderer> mySprite;
    Ref<LightController> myLC;

    static void Describe(TypeInfo<Special_Brazier>& type);

    void Activate();

    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void Validate() const override;

private:
    void SetBrightness(float share);

    float lightIntensity = 0;
    float origAlpha = 0;
    /// The second of fading in, counted down.
    float timer = 0;
    bool active = false;
};
