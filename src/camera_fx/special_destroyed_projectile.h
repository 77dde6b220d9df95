#pragma once

#include "engine/scene/component.h"

/// What is left of a projectile: it tumbles away and is destroyed.
class Special_DestroyedProjectile : public Component {
public:
    /// Euler angles, blended one by one, so 720 is two turns.
    Vec3 targRotation;
    /// From where it starts.
    Vec3 targPosition;
    float lifetime = 0;

    static void Describe(TypeInfo<Special_DestroyedProjectile>& type);

    void OnStart() override;
    void OnStep() override;

private:
    Vec3 initRotation;
    Vec3 initPosition;
    float timer = 0;
};
