#pragma once

#include "engine/scene/component.h"

class CharController;
class Special_ThrowableWeapon;
class WeaponTrailRendererController;

/// A rogue's thrown weapon. It flies out, slows, returns and is caught; a throw hits each character once.
class Special_BoomarangScript : public Component {
public:
    /// Outward; it turns negative on the way back.
    float speedX = 0;
    float accel = 1;
    float maxSpeed = 1;
    /// Degrees per second. At 0 it points straight ahead and stays level with the hand, as on a chain.
    float rotationSpeed = 2;
    /// Takes on the look of the weapon that was thrown.
    bool DuplicateParentWeapon = false;

    static void Describe(TypeInfo<Special_BoomarangScript>& type);

    void SetOwner(Ref<CharController> ownr, Ref<Special_ThrowableWeapon> parentWeapon);

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    bool FliesFullCourse() const;

    Ref<CharController> owner;
    Ref<GameObject> hand;
    Ref<WeaponTrailRendererController> myTrailController;
    int gAttackID = 0;
    float direction = 1;
    /// In the level root's frame, before snapping.
    Vec3 position;
    float timer = 0;
};
