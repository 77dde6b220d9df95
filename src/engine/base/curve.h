#pragma once

#include <vector>

#include "engine/base/math.h"

/// A piecewise linear function, level beyond its ends and 0 without keys.
/// Content writes `[[time, value], ...]`, or one number for a constant.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};
