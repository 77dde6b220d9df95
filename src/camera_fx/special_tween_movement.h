#pragma once

#include "engine/scene/component.h"

/// Bobs to `FluctiationPos` from its place and back, once every `cycleTime`.
class SpecialTweenMovement : public Component {
public:
    bool moveInWorldSpace = false;
    float cycleTime = 5;
    /// Off, it stands still.
    bool pos = false;
    Vec3 FluctiationPos;

    static void Describe(TypeInfo<SpecialTweenMovement>& type);

    void OnStart() override;
    void OnStep() override;

private:
    Vec3 initialPos;
    float timer = 0;
};
