#pragma once

#include "engine/scene/component.h"

/// Pulses the alpha of a material's "_TintColor".
class ParticleMatOpacitySetter : public Component {
public:
    std::vector<float> opacities;
    /// Ascending shares of the cycle, one for each opacity.
    std::vector<float> opacityTimes;
    float CycleTime = 1;

    static void Describe(TypeInfo<ParticleMatOpacitySetter>& type);

    void OnStep() override;
    void Validate() const override;

private:
    float innedCounter = 0;
};
