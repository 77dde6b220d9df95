#pragma once

#include "engine/scene/component.h"

/// Moves from its local pose to another in `time` seconds; looping, it goes back and forth.
class Special_TransformTween : public Component {
public:
    bool scale = false;
    Vec3 destScale;
    bool rotation = false;
    Vec3 destEuler;
    bool position = false;
    Vec3 destPos;
    /// Counts down.
    float time = 0;
    bool Looping = false;

    static void Describe(TypeInfo<Special_TransformTween>& type);

    void OnCreate() override;
    void OnStep() override;

private:
    Vec3 initScale;
    Quat initRotation;
    Vec3 initPos;
    float totalTime = 0;
    float dir = 1;
};
