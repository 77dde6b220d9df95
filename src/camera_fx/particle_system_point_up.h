#pragma once

#include "engine/scene/component.h"

/// Keeps its object's z axis pointing up in the level, however its parent turns.
class ParticleSystemPointUp : public Component {
public:
    static void Describe(TypeInfo<ParticleSystemPointUp>&) {}

    void OnStep() override;
};
