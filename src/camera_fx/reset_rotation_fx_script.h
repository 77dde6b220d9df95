#pragma once

#include "camera_fx/base_fx_script.h"

/// An effect that lines up with the level, whichever way its character faces.
class ResetRotationFXScript : public BaseFXScript {
public:
    static void Describe(TypeInfo<ResetRotationFXScript>&) {}

    bool ShouldResetRotation() const override { return true; }
};
