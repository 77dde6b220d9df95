#pragma once

#include "engine/base/math.h"

/// The share of `duration` that has passed, from 0 to 1. What takes no time is over as soon as it begins.
constexpr float Progress(float elapsed, float duration) {
    return elapsed <= 0 ? 0 : elapsed >= duration ? 1 : elapsed / duration;
}
