/*
 * Each frame gives the Image's material two directions and the progress between them, worked out
 * from real time alone, so no state is kept.
 */
#include "ui/dovireziz_effect_driver.h"

#include "engine/ui/image.h"

namespace {

constexpr float TURNS_PER_SECOND = 1.5f;
constexpr float RADIANS_PER_TURN = 5.24f;

}  // namespace

void dovirezizEffectDriver::Describe(TypeInfo<dovirezizEffectDriver>&) {}
REGISTER_COMPONENT(dovirezizEffectDriver);

void dovirezizEffectDriver::OnFrame() {
    const float time = TURNS_PER_SECOND * Clock::RealNow();
    // After 3 seconds time is 4.5: turn 4, half way to turn 5.
    const float turn = std::floor(time);
    const float from = RADIANS_PER_TURN * turn;
    const float to = RADIANS_PER_TURN * (turn + 1);
    Material& material = GetComponent<Image>()->material;
    material.SetVector("_Params", {std::sin(from), std::cos(from), std::sin(to), std::cos(to)});
    material.SetVector("_Params2", {time - turn, time, 0, 0});
}
