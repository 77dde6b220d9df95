#include "engine/base/clock.h"

#include "engine/base/math.h"

namespace {

// Time between steps is counted in whole ticks, so that rounding never doubles or drops a step.
constexpr int TICKS_PER_FRAME = 1000;
constexpr int TICKS_PER_STEP = 1200;

}  // namespace

void Clock::BeginFrame() {
    ++frameCount;
    scaledTime += scale / 60.0;
    unsteppedTicks += RoundToInt(scale * TICKS_PER_FRAME);
}

bool Clock::BeginStep() {
    if (scale == 0 || unsteppedTicks < TICKS_PER_STEP) return false;
    unsteppedTicks -= TICKS_PER_STEP;
    ++stepCount;
    inStep = true;
    return true;
}

void Clock::Reset() {
    scale = 1;
    scaledTime = 0;
    unsteppedTicks = frameCount = stepCount = 0;
    inStep = false;
}
