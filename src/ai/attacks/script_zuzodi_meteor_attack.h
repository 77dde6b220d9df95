#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class CharController;

/// A mark on the ground that creeps after a player until a boulder falls on it. The volume that hurts lies
/// under the explosion object, and reports through the kinematic body here.
class Script_ZuzodiMeteorAttack : public Component {
public:
    float prepTime = 3;
    bool run = true;
    float speed = 1;
    /// Along the boulder's local z.
    float fallspeed = 5;
    /// From the start of the fall.
    float explosionDelay = 2;
    bool spawnAtTarget = false;
    Ref<GameObject> boulder;
    /// The explosion.
    Ref<GameObject> PS;
    Ref<GameObject> distortion;
    Asset<AudioClip> prepareSound;
    Asset<AudioClip> hitSound;

    static void Describe(TypeInfo<Script_ZuzodiMeteorAttack>& type);
    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void ChooseTarget();
    Vec3 WayToTarget() const;
    void Warn();
    void Fall();

    Ref<CharController> targCC;
    float timer = 0;
    bool fall = false;
};
