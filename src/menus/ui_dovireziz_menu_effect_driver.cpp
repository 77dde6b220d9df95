/*
 * Each frame writes the real time, in units of 15 seconds, into the Image's material: 30 seconds
 * give 2.
 */
#include "menus/ui_dovireziz_menu_effect_driver.h"

#include "engine/ui/image.h"

namespace {

constexpr float EFFECT_PERIOD_SECONDS = 15;

}  // namespace

void UIDovirezizMenuEffectDriver::OnFrame() {
    GetComponent<Image>()->material.SetVector("_Params", {Clock::RealNow() / EFFECT_PERIOD_SECONDS, 0, 0, 0});
}
REGISTER_COMPONENT(UIDovirezizMenuEffectDriver);
