#pragma once

#include "engine/scene/component.h"

/// Destroys or hides its object `time` seconds after each activation.
class Special_DeleteAfterDelay : public Component {
public:
    float time = 0;
    bool justhide = false;
    /// Counts simulation steps instead of frames.
    bool manualTimer = false;

    static void Describe(TypeInfo<Special_DeleteAfterDelay>& type);

    void OnEnable() override;
    void OnStep() override;

private:
    Routine RemoveLater();
    void Remove();

    float tmr = 0;
};
