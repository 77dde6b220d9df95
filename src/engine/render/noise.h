#pragma once

#include <cmath>
#include <cstdint>

// Randomness for looks only. It never touches the game's generator, so drawing cannot change a run.

inline uint32_t MixBits(uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7feb352dU;
    value = (value ^ (value >> 15)) * 0x846ca68bU;
    return value ^ (value >> 16);
}

/// A fixed value in [0, 1) for each lattice point.
inline float LatticeNoise(int x, int y, uint32_t seed) {
    const uint32_t bits =
        MixBits(static_cast<uint32_t>(x) + MixBits(static_cast<uint32_t>(y) + MixBits(seed + 1)));
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

/// Smooth noise in [0, 1) that repeats every `period` cells.
inline float SmoothNoise(float x, float y, int period, uint32_t seed) {
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const int left = static_cast<int>(std::floor(x));
    const int bottom = static_cast<int>(std::floor(y));
    const auto at = [&](int dx, int dy) {
        return LatticeNoise((left + dx) % period, (bottom + dy) % period, seed);
    };
    const float across = ease(x - std::floor(x));
    return std::lerp(std::lerp(at(0, 0), at(1, 0), across), std::lerp(at(0, 1), at(1, 1), across),
                     ease(y - std::floor(y)));
}

class NoiseSequence {
public:
    explicit NoiseSequence(uint32_t seed = 0) : seed(seed) {}

    float Next() { return LatticeNoise(static_cast<int>(drawn++), 0, seed); }
    float Signed() { return Next() * 2 - 1; }
    float Between(float low, float high) { return std::lerp(low, high, Next()); }

private:
    uint32_t seed;
    uint32_t drawn = 0;
};
