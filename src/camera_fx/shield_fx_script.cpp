/*
 * Drives a shield's material by one clock, `lifetime`, which runs down for a flash and up for a
 * bubble. Only the flash destroys itself.
 */
#include "camera_fx/shield_fx_script.h"

#include "engine/render/renderer.h"

void ShieldFXScript::Describe(TypeInfo<ShieldFXScript>& type) {
    type.Fields(MEMBER(lifetime), MEMBER(behaviour));
}
REGISTER_COMPONENT(ShieldFXScript);

void ShieldFXScript::OnStart() {
    mesh = GetComponent<Renderer>();
    Material& material = mesh->GetMaterial();
    origColor = material.GetColor("_Color");
    // lifetime itself is counted down, so the full length is kept to divide by.
    maxTime = lifetime;
    if (behaviour != Behavior::DirBased) return;

    // The clamp keeps the square root real. A side of 0.6 gives the unit vector (0.6, 0.8).
    const float side = Clamp(fxParams.floatParam, -1, 1);
    const Vec4 authored = material.GetVector("_DirVector");
    material.SetVector("_DirVector", {side, std::sqrt(1 - side * side), authored.z, authored.w});
}

void ShieldFXScript::OnStep() {
    Material& material = mesh->GetMaterial();
    // Shows the alpha worked out in the step before, so the first step shows the authored colour.
    material.SetColor("_Color", origColor);
    if (behaviour == Behavior::DirBased) {
        lifetime -= Clock::STEP;
        origColor.a = lifetime / maxTime;
        if (lifetime <= 0) World::Destroy(&Object());
    } else {
        lifetime += Clock::STEP;
        // Swings between 0.6 and 1, about once in 6.3 seconds.
        origColor.a = 0.8f + 0.2f * std::cos(lifetime);
        material.SetVector("_DirVector", {lifetime, 0, 0, 0});
    }
}
