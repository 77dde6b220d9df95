#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/math.h"

/// One entry of content/patterns.yaml, laid out as engine/lighting.frag reads it: five texels of a float
/// texture.
struct Pattern {
    Vec2 cellsPerUnit;
    float stagger = 0;
    float jointTone = 1;

    float vary = 0;
    float topTone = 1;
    Vec2 blotsPerUnit;

    /// Share and tone.
    Vec2 dark{0, 1};
    Vec2 light{0, 1};

    Vec2 specksPerUnit;
    float speckShare = 0;
    float speckTone = 1;

    Vec2 flow;
    /// 1 or 0.
    float ground = 0;
    float padding = 0;
};

namespace Patterns {
/// The first is "none".
std::span<const Pattern> All();
std::optional<uint8_t> Find(std::string_view name);
}  // namespace Patterns
