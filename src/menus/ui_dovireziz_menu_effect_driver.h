#pragma once

#include "engine/scene/component.h"

/// Turns the picture of the Image beside it, also during a pause.
class UIDovirezizMenuEffectDriver : public Component {
public:
    static void Describe(TypeInfo<UIDovirezizMenuEffectDriver>&) {}
    void OnFrame() override;
};
