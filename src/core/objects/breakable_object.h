#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class ParticleSystem;

/// Breaks into debris when a player strikes it; an explosive one first ticks for a while.
class BreakableObject : public Component {
public:
    Ref<GameObject> brokenState;
    Ref<GameObject> intactState;
    // One entry in each for every piece of debris.
    std::vector<Vec3> forceImpulse;
    std::vector<Vec3> forceTorque;
    std::vector<Ref<GameObject>> forceObjects;
    /// 0 throws the piece away from the attacker, 1 as given.
    std::vector<float> forceDirFactor;
    /// One is dropped at random; an empty entry drops nothing.
    std::vector<Template> prefabsToSpawn;
    Ref<GameObject> pointToSpawnPrefabs;
    std::vector<Ref<GameObject>> prefabsToDeleteOnExplode;
    bool Active = true;
    std::string EvtToCall;
    std::string EvtToCallOnHit;

    bool exploding = false;
    float explodeTimer = 4;
    /// Above 0 while ticking.
    float explodeTimerLeft = 0;
    bool doShakeOnExplode = false;
    float explodeCollisionRadius = 10;
    int explosionWeaponID = 0;
    int explosionAttackID = 0;
    Asset<AudioClip> explosion;
    float explosionVolume = 0;
    Ref<ParticleSystem> psToEmitAfterHit;

    static void Describe(TypeInfo<BreakableObject>& type);

    /// Whether the hit was taken. `attackDir` is the sign of attacker x - object x; a negative id is never
    /// refused.
    bool OnWpnHit(int gAttackID, int attackDir);
    void Break(int attackDir);

    void OnCreate() override;
    void OnStep() override;
    void Validate() const override;

private:
    void ThrowDebris(int attackDir);
    void Tremble();
    void Explode();
    void HitSurroundings();

    int lastReceivedGlobalAttackID = -1;
    int storedAttackDir = 0;
    Vec3 initialPos;
};
