#pragma once

#include "camera_fx/base_fx_script.h"

/// A beam of lightning along its own -x, which hits whoever enters its box. Enemies cast it, and so does a
/// mage with the book of wrath.
class ZuzodiAttackLightningScript : public BaseFXScript {
public:
    /// Has an FXLightningEffect.
    Template lightningFX;
    // The attack table's entry for an enemy's beam.
    int virtualWeaponID = 0;
    int virtualAttackID = 0;
    float lightningDistance = 0;
    /// Where the visible line begins.
    float armsLength = 0;
    float lifetime = 1;
    /// Fits the box to `lightningDistance`.
    bool adjustColliderLength = false;
    bool CanTargetNPC = false;

    static void Describe(TypeInfo<ZuzodiAttackLightningScript>& type);

    void SetOwner(Ref<CharController> cc) override { ownerCC = cc; }
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void DrawLine();
    void HitForMage(Ref<CharController> victim);

    Ref<CharController> ownerCC;
    Ref<Collider> myCollider;
    float collisionTimer = 0;
    int targets = 0;
};
