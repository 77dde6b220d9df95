/*
 * Counts a timer down and writes the matching value into the projector's material, then disables
 * itself.
 */
#include "camera_fx/dynamic_decal_script.h"

#include "engine/render/projector.h"

void DynamicDecalScript::Describe(TypeInfo<DynamicDecalScript>& type) {
    type.Fields(MEMBER(Timer), MEMBER(minVal), MEMBER(maxVal));
}
REGISTER_COMPONENT(DynamicDecalScript);

void DynamicDecalScript::OnStart() {
    myProj = GetComponent<Projector>();
    // The starting Timer is the full span: with 2 seconds, 0.5 left puts the value a quarter of
    // the way from minVal to maxVal.
    maxtime = Timer;
    Show();
}

void DynamicDecalScript::OnStep() {
    Timer -= Clock::STEP;
    Show();
    if (Timer <= 0) SetEnabled(false);
}

void DynamicDecalScript::Show() {
    const float value = Lerp(minVal, maxVal, InverseLerp(0, maxtime, Timer));
    myProj->GetMaterial().SetVector("_Params", {value, myProj->Far, 0, 0});
}
