#pragma once

#include "camera_fx/base_fx_script.h"

/// A ball that flies along the level and follows a player in depth.
class Special_MagicBallGuidedFX : public BaseFXScript {
public:
    float speedX = 4;
    /// In depth.
    float speedY = 1;
    /// Flies the way its owner faces instead of toward the target.
    bool pickDirFromParentOrientation = false;
    /// Ends in `burst` at its first hit.
    bool Destroyable = false;
    Template burst;
    bool Active = true;
    bool AIFriendlyFire = true;

    Ref<CharController> targCC;
    int dir = 1;

    static void Describe(TypeInfo<Special_MagicBallGuidedFX>& type);

    void SetOwner(Ref<CharController> cc) override { owner = cc; }

    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void PickTarget();

    Ref<CharController> owner;
};
