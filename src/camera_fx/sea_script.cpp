/*
 * Turns a repeating 5 second clock into a triangle wave that falls from 1 to 0 and climbs back,
 * then rounds it to steps.
 */
#include "camera_fx/sea_script.h"

#include "engine/render/renderer.h"

namespace {

constexpr float PERIOD = 5;

}  // namespace

void SeaScript::Describe(TypeInfo<SeaScript>& type) {
    type.Fields(MEMBER(discretize));
}
REGISTER_COMPONENT(SeaScript);

void SeaScript::OnStep() {
    time = Repeat(time + Clock::STEP, PERIOD);
    const float swell = std::abs(time / PERIOD * 2 - 1);
    // At time 1 the swell is 0.6, which 4 steps round to 0.5.
    GetComponent<Renderer>()->GetMaterial().SetFloat("_Blend", Round(swell * discretize) / discretize);
}
