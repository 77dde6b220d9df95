#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Ramps a blade's "_Cutoff" from 0 to 1 over a second.
class Special_DozadiruzuzSword : public Component {
public:
    Ref<Renderer> bladeRenderer;

    static void Describe(TypeInfo<Special_DozadiruzuzSword>& type);

    void ForceEnable() { timer = 0; }
    /// A ramp that is running goes on.
    void ForceDisable();

    void OnStep() override;

private:
    /// Negative at rest.
    float timer = -1;
};
