#pragma once

#include "ai/bosses/apparition.h"
#include "camera_fx/lightning.h"

class ParticleSystem;

/// The golem that cannot be hurt: it stores five hits and answers with a lightning at a player, which strikes
/// whoever stands in the way. Its life bar only counts the hits.
class Special_CrystalGolem : public Apparition {
public:
    /// Off, it is an ordinary fighter that can appear and vanish.
    bool OverrideCombat = true;
    Ref<ParticleSystem> psys;
    Template lightningFX;
    Template subtleLightningFX;

    static void Describe(TypeInfo<Special_CrystalGolem>& type);

    /// From the cast's clip: it takes aim, and it lets go.
    void SpecEventDelegate01();
    void SpecEventDelegate02();

    void OnStart() override;
    void OnStep() override;

private:
    void AbsorbHit();
    void SetCharge(int hits);
    void Crackle();
    Vec3 Chest() const;

    int timesHit = 0;
    bool castingInProcess = false;
    float smallLightningTimer = 0;
    int targetPlayerIndex = 0;
    Ref<FXLightningEffect> trackingFX;
};
