#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

class ContentNode;

/// One of the places where a part of a model appears, relative to its group.
struct PartCopy {
    Mat4 transform;
    uint32_t seed = 0;
    /// Mirrored across x, so that it belongs on the other side of a skeleton.
    bool otherSide = false;
};

/// Works out a part's `at`, `turn`, `scale`, `scatter`, `repeat` and `mirror`.
std::vector<PartCopy> ReadPartCopies(const ContentNode& part, uint32_t seed);
