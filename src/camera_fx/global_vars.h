#pragma once

struct GlobalVars {
    /// The level camera's pixel, which holds until the first camera has come up.
    static constexpr float DEFAULT_ROUNDING_STEP = 20.f / 512;

    /// The world size of one pixel of the picture. Each camera that comes up sets it.
    static inline float RoundingStep = DEFAULT_ROUNDING_STEP;
};
