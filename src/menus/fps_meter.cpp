/*
 * Averages over a little more than a second: 61 frames in 1.01 seconds show as 60.
 */
#include "menus/fps_meter.h"

#include "engine/ui/text.h"

REGISTER_COMPONENT(FPSMeter);

void FPSMeter::OnFrame() {
    ++frameCount;
    timeElapsed += Clock::Delta();
    if (timeElapsed <= 1) return;
    GetComponent<Text>()->text =
        std::to_string(FloorToInt(1 / (timeElapsed / static_cast<float>(frameCount))));
    timeElapsed = 0;
    frameCount = 0;
}
