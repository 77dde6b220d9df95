#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/resources/content_node.h"

/// One object laid by a row or a scatter.
struct Placement {
    const ContentNode* base;
    Vec3 position;
    float yaw;
    float scale;
};

std::vector<Placement> PlaceRow(const ContentNode& row);
std::vector<Placement> PlaceScatter(const ContentNode& scatter);
