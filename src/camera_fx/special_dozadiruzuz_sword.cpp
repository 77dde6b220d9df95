/*
 * Once armed, the timer grows each step and is written to the blade's material as its cutoff.
 */
#include "camera_fx/special_dozadiruzuz_sword.h"

#include "engine/render/renderer.h"

void Special_DozadiruzuzSword::Describe(TypeInfo<Special_DozadiruzuzSword>& type) {
    type.Fields(MEMBER(bladeRenderer));
    type.Handlers(MEMBER(ForceEnable), MEMBER(ForceDisable));
}
REGISTER_COMPONENT(Special_DozadiruzuzSword);

void Special_DozadiruzuzSword::ForceDisable() {
    bladeRenderer->GetMaterial().SetFloat("_Cutoff", 0);
}

void Special_DozadiruzuzSword::OnStep() {
    if (timer < 0) return;
    timer += Clock::STEP;
    // The last step can overshoot 1, and the clamp makes the ramp end on exactly 1.
    bladeRenderer->GetMaterial().SetFloat("_Cutoff", Clamp01(timer));
    if (timer >= 1) timer = -1;
}
