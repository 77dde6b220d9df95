#pragma once

#include "combat_data/hit_flags.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class CharController;
class InclinedPhysics;
class Renderer;

/// A thrown bomb. It ignites once it lies still and explodes a moment later.
class SpecialGrenade : public Component {
public:
    int weaponID = 22;
    int attackID = 7;
    HitFlags flags = HitFlags::None;
    bool CanHitOwner = false;

    /// The throw, for an owner who faces right.
    Vec3 initialPulse;
    Vec3 initialTorque;
    bool RandomizeDirection = false;
    float explodeDelay = 1;
    float TimeToDelete = 1;

    /// Laid flat on the ground at ignition.
    std::vector<Ref<GameObject>> igniteFX;
    Ref<Renderer> circleFX;
    std::vector<Ref<Renderer>> mainRend;
    std::vector<Ref<GameObject>> explosionObjects;
    Ref<GameObject> explosionCollider;
    Asset<AudioClip> hitSound;

    static void Describe(TypeInfo<SpecialGrenade>& type);

    // From the emitter that makes it and lets it go.
    void SetOwner(Ref<GameObject> owner);
    void OnDetach();

    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    enum class Stage { Held, Armed, Ignited, Exploded };

    void Enter(Stage next);
    void Ignite();
    void Explode();
    bool Spares(const CharController& fighter) const;

    Ref<InclinedPhysics> incPhys;
    Ref<CharController> ownerCC;
    Stage stage = Stage::Held;
    int stepsInStage = 0;
    /// Seconds until the explosion, then until the removal.
    float timer = 0;
};
