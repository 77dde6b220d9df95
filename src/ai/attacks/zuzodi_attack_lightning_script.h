#pragma once

#include "camera_fx/base_fx_script.h"

/// A beam along the object's local -x that hits whoever is in its box: an enemy's spell or a mage's wrath.
class ZuzodiAttackLightningScript : public BaseFXScript {
public:
    Template lightningFX;
    int virtualWeaponID = 0;
    int virtualAttackID = 0;
    /// Where the beam ends and begins, measured from the object.
    float lightningDistance = 0;
    float armsLength = 0;
    float lifetime = 1;
    /// Fits the box to the beam.
    bool adjustColliderLength = false;
    bool CanTargetNPC = false;

    static void Describe(TypeInfo<ZuzodiAttackLightningScript>& type);
    void SetOwner(Ref<CharController> cc) override { ownerCC = cc; }
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void HitForPlayer(Ref<CharController> victim);

    Ref<CharController> ownerCC;
    float collisionTimer = 0;
    int targetCount = 0;
};
