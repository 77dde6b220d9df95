/*
 * Multiplies a light's range and intensity and the object's size by one strength, which follows a
 * timer up and back down.
 */
#include "camera_fx/special_resurrection_fx.h"

#include "camera_fx/progress.h"
#include "core/level_settings.h"
#include "engine/render/light.h"

namespace {

constexpr float VOLUME = 0.2f;

}  // namespace

void SpecialResurrectionFX::Describe(TypeInfo<SpecialResurrectionFX>& type) {
    type.Fields(MEMBER(myLight), MEMBER(timer), MEMBER(bounceTime), MEMBER(speed), MEMBER(clp));
}
REGISTER_COMPONENT(SpecialResurrectionFX);

void SpecialResurrectionFX::OnCreate() {
    iRange = myLight->Range;
    iIntensity = myLight->Intensity;
    iScale = Object().LocalScale().x;
    // Must follow the three reads, because it sets those same values to zero.
    Show(0);
    LevelSettings::PlaySound(clp, VOLUME);
}

void SpecialResurrectionFX::OnStep() {
    timer += speed * Clock::STEP * dir;
    if (timer > bounceTime) dir = -1;
    Show(Progress(timer, bounceTime));
    // With the defaults this comes after about 1.5 seconds: half a second from 0.5 up to 1, then a
    // second down to 0.
    if (timer < 0) World::Destroy(&Object());
}

void SpecialResurrectionFX::Show(float strength) {
    myLight->Range = iRange * strength;
    myLight->Intensity = iIntensity * strength;
    Object().SetLocalScale(Vec3(iScale * strength));
}
