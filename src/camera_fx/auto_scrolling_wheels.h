#pragma once

#include "engine/scene/component.h"

/// Turns a wheel about its y axis as it travels along the level.
class AutoScrollingWheels : public Component {
public:
    /// Degrees for each unit travelled.
    float Q = 0;

    static void Describe(TypeInfo<AutoScrollingWheels>& type);

    void OnStart() override;
    void OnStep() override;

private:
    float initialX = 0;
    /// Kept, because angles read back from a rotation may come out another way round.
    Vec3 angles;
};
