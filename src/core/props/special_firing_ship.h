#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class Light;
class ParticleSystem;
class Renderer;
class Sprite;
class SpriteRenderer;

/// A crystal-driven warship in the background. While firing it announces each shot to the level as
/// "ProjectileEvent", 2.5 s before the shot leaves the gun.
class SpecialFiringShip : public Component {
public:
    std::vector<Ref<SpriteRenderer>> wavesSprites;
    /// The frames of the waves.
    std::vector<Asset<Sprite>> sprites;
    Ref<ParticleSystem> ps;
    std::vector<Ref<Light>> lights;
    Ref<Renderer> crystal;
    Ref<GameObject> gun;
    Ref<Renderer> gunCrystal;
    Ref<SpriteRenderer> fireSprite;
    Template fireProjectile;
    Asset<AudioClip> fireSound;

    static void Describe(TypeInfo<SpecialFiringShip>& type);

    void StartEngines();
    void StopEngines();
    /// Off freezes a shot that is being charged.
    void SetFiring(bool stat) { enableFiring = stat; }
    void ForceFire() { fireTimer = 0; }

    void OnStart() override;
    void OnStep() override;

private:
    void SetLightsEnabled(bool on);
    void StepEngines();
    void StepWaves();
    void StepFiring();
    void Reload();

    std::vector<float> lightsOrigInt;
    /// 0 to 1.
    float enginePower = 0;
    /// 1 starting, -1 stopping.
    int dir = 0;
    float waveTimer = 0;
    size_t waveFrame = 0;
    bool enableFiring = false;
    float fireTimer = 0;
    /// Seconds left of charging, shooting and cooling.
    float fireAnimationTimer = 0;
};
