#pragma once

#include "engine/scene/component.h"

/// Keeps the shader of the Image beside it drifting from one direction to the next, also during a pause.
class dovirezizEffectDriver : public Component {
public:
    static void Describe(TypeInfo<dovirezizEffectDriver>& type);
    void OnFrame() override;
};
