/*
 * Runs a looping counter from 0 to 1 over CycleTime seconds, finds the pair of opacityTimes round
 * it and blends their opacities into the tint's alpha.
 */
#include "camera_fx/particle_mat_opacity_setter.h"

#include "camera_fx/material_channel.h"

void ParticleMatOpacitySetter::Describe(TypeInfo<ParticleMatOpacitySetter>& type) {
    type.Fields(MEMBER(opacities), MEMBER(opacityTimes), MEMBER(CycleTime));
}
REGISTER_COMPONENT(ParticleMatOpacitySetter);

void ParticleMatOpacitySetter::OnStep() {
    innedCounter += Clock::STEP / CycleTime;
    // Subtracting 1 keeps the overshoot, so the cycle holds its length.
    if (innedCounter > 1) innedCounter -= 1;
    for (size_t i = 0; i + 1 < opacityTimes.size(); ++i) {
        // Times 0, 0.5, 1 with opacities 0, 1, 0 give alpha 0.5 at 0.75. Outside the listed times
        // alpha stays as last set.
        if (innedCounter < opacityTimes[i] || innedCounter >= opacityTimes[i + 1]) continue;
        const float between = InverseLerp(opacityTimes[i], opacityTimes[i + 1], innedCounter);
        SetChannel(*GetComponent<Renderer>(), "_TintColor", 3,
                   Lerp(opacities.at(i), opacities.at(i + 1), between));
        return;
    }
}

void ParticleMatOpacitySetter::Validate() const {
    if (opacities.size() != opacityTimes.size() || CycleTime <= 0)
        Complain("needs a time for each opacity, and a CycleTime above 0");
}
