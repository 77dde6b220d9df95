#pragma once

#include "engine/scene/component.h"

/// Ends the emission after `timeout` seconds, and destroys the object once the particles have had time to
/// fade.
class ParticleSystemTimeout : public Component {
public:
    float timeout = 1;

    static void Describe(TypeInfo<ParticleSystemTimeout>& type);

    void OnStep() override;
};
