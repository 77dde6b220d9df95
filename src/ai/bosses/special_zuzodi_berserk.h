#pragma once

#include "ai/bosses/enemy_behaviour.h"
#include "camera_fx/lightning.h"
#include "engine/audio/audio_clip.h"

class Light;

/// A mage who answers each lost life unit with a rage: faster, and untouchable until it has burnt out.
class Special_ZuzodiBerserk : public EnemyBehaviour {
public:
    // The fighter's pace during the rage.
    float newAtkSpeed1 = 1;
    float newAtkSpeed2 = 1;
    float newAtkSpeed3 = 1;
    float newAtkSpeed4 = 1;
    float newAtkSpeed5 = 1;
    float newBlkSpeed1 = 1;
    float newBlkSpeed2 = 1;
    float newTimeToAttack = 0;
    float rageTime = 15;

    Ref<Light> rageLight;
    Template lightningFX;
    std::array<Ref<GameObject>, 2> nodesLeftHand;
    std::array<Ref<GameObject>, 2> nodesRightHand;
    Asset<AudioClip> auraOn;
    Asset<AudioClip> auraOff;

    static void Describe(TypeInfo<Special_ZuzodiBerserk>& type);

    void SetRage(bool status);

    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

private:
    /// The five attack speeds, the two block speeds and the time to attack.
    using Pace = std::array<float, 8>;

    void SetPace(const Pace& pace);
    void SetGlow(float share);
    void RemoveLightnings();

    Pace calmPace{};
    int blockCounter = 0;
    bool rageMode = false;
    float rageTimer = 0;
    /// From 0 to 1; it follows the rage within a second.
    float glow = 0;
    Color emissiveMulOrig;
    float oldIntensity = 0;
    std::array<Ref<FXLightningEffect>, 2> spawnedLightnings;
};
