#pragma once

#include "engine/scene/component.h"

/// Swells and ebbs the sea's "_Blend" in a few hard steps.
class SeaScript : public Component {
public:
    float discretize = 4;

    static void Describe(TypeInfo<SeaScript>& type);

    void OnStep() override;

private:
    float time = 0;
};
