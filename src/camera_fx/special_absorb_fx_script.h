#pragma once

#include "camera_fx/base_fx_script.h"

/// The glow of an absorbed hit.
class Special_AbsorbFXScript : public BaseFXScript {
public:
    static void Describe(TypeInfo<Special_AbsorbFXScript>&) {}

    bool ShouldResetRotation() const override { return true; }
};
