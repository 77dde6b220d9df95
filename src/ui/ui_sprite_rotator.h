#pragma once

#include "engine/scene/component.h"

/// Spins a piece of interface, also during a pause.
class UISpriteRotator : public Component {
public:
    /// Degrees per second.
    float rate = 1;

    static void Describe(TypeInfo<UISpriteRotator>& type);
    void OnFrame() override;
};
