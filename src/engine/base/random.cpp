/*
 * Produces repeatable random numbers from a 64-bit state. Next advances the state and mixes it
 * into 32 bits; Value and the Range functions scale those bits, and the free functions in Random
 * forward to one shared generator.
 */
#include "engine/base/random.h"

#include <random>

namespace {

RandomGenerator& Shared() {
    // Starts from an unpredictable seed, so a run repeats only after Random::Seed.
    static RandomGenerator generator(std::random_device{}());
    return generator;
}

}  // namespace

RandomGenerator::RandomGenerator(uint64_t seed) : state(seed) {}

// SplitMix64: neighbouring seeds, as content uses them, give unrelated sequences.
uint32_t RandomGenerator::Next() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomGenerator::Value() {
    constexpr int FLOAT_BITS = 24;
    // A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24 and is never
    // rounded up to 1.
    return static_cast<float>(Next() >> (32 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

int RandomGenerator::Range(int low, int high) {
    const int64_t span = int64_t(high) - low;
    // Scales 32 random bits to the span without a modulo. For Range(2, 5), a Next of 0x80000000
    // gives offset 1 and so 3; Range(5, 2) gives 4. The 64-bit span keeps extreme bounds from
    // overflowing.
    const auto offset = static_cast<int64_t>(uint64_t(Next()) * uint64_t(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

float RandomGenerator::Range(float low, float high) {
    return low + (high - low) * Value();
}

Vec3 RandomGenerator::InsideUnitSphere() {
    // Points of the cube outside the sphere are redrawn, which keeps the density even. The number
    // of draws therefore varies from call to call.
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

void Random::Seed(uint64_t seed) {
    Shared() = RandomGenerator(seed);
}

float Random::Value() {
    return Shared().Value();
}

int Random::Range(int low, int high) {
    return Shared().Range(low, high);
}

float Random::Range(float low, float high) {
    return Shared().Range(low, high);
}

Vec3 Random::InsideUnitSphere() {
    return Shared().InsideUnitSphere();
}
