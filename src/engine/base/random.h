#pragma once

#include <cstdint>

#include "engine/base/math.h"

/// A small seedable generator that gives the same numbers on every platform.
/// Scenery, particles and whatever else is only seen keep their own, so that they never disturb the game's.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0);

    uint32_t Next();
    /// In [0, 1).
    float Value();
    /// In [low, high); `low` when they are equal. Reversed bounds give (high, low].
    int Range(int low, int high);
    /// Between the bounds, whichever way round they stand.
    float Range(float low, float high);
    Vec3 InsideUnitSphere();

private:
    uint64_t state;
};

/// The game's one generator: a seed and the inputs decide a whole run.
namespace Random {
void Seed(uint64_t seed);
float Value();
int Range(int low, int high);
float Range(float low, float high);
Vec3 InsideUnitSphere();

/// A random element; throws std::out_of_range for an empty list.
template <class List>
const auto& Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}
}  // namespace Random
