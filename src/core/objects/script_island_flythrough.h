#pragma once

#include "engine/scene/component.h"

/// Glides a backdrop along the world's x, on the pixel grid.
class Script_IslandFlythrough : public Component {
public:
    float speedX = 0;
    /// The lowest x that it reaches.
    float maxPos = 0;

    static void Describe(TypeInfo<Script_IslandFlythrough>& type);

    void OnCreate() override;
    void OnStep() override;

private:
    float accumPos = 0;
};
