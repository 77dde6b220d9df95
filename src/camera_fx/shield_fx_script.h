#pragma once

#include "camera_fx/base_fx_script.h"

class Renderer;

/// A shield round a character: a flash from the side of a hit, or a bubble that pulses until it is removed.
class ShieldFXScript : public BaseFXScript {
public:
    NESTED_NAMED_ENUM(Behavior, DirBased, RadialConstant);

    /// The seconds that a flash has left, or that a bubble has stood.
    float lifetime = 0.5f;
    Behavior behaviour = Behavior::DirBased;

    static void Describe(TypeInfo<ShieldFXScript>& type);

    bool ShouldResetRotation() const override { return true; }
    void OnStart() override;
    void OnStep() override;

private:
    Ref<Renderer> mesh;
    float maxTime = 0;
    Color origColor;
};
