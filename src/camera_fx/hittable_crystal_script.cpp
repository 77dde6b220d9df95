/*
 * Adds a fading flash to the light and material values read at the start.
 */
#include "camera_fx/hittable_crystal_script.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"

void HittableCrystalScript::Describe(TypeInfo<HittableCrystalScript>& type) {
    type.Fields(MEMBER(crystalMesh), MEMBER(pointLight), MEMBER(intensitySpike), MEMBER(lightIntensitySpike));
    type.Handlers(MEMBER(OnParentHit));
}
REGISTER_COMPONENT(HittableCrystalScript);

void HittableCrystalScript::OnStart() {
    baseIntensity = pointLight->Intensity;
    baseParam = crystalMesh->GetMaterial().GetFloat("_Intensity");
}

void HittableCrystalScript::OnStep() {
    timer = std::max(timer - Clock::STEP, 0.f);
    // Added to the stored base, so flashes never pile up: with base 2, spike 3 and timer 0.5 the
    // light is 3.5. Another hit only sets the timer back to 1.
    if (pointLight) pointLight->Intensity = baseIntensity + lightIntensitySpike * timer;
    if (crystalMesh) crystalMesh->GetMaterial().SetFloat("_Intensity", baseParam + intensitySpike * timer);
}
