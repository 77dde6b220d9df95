#pragma once

#include "engine/render/model/shapes.h"

class ContentNode;

/// The faces that a part of a model describes, before it is placed. Fails unless it names exactly one shape.
Shape ReadPartShape(const ContentNode& part, uint32_t seed);
/// Whether its shape lies flat on the ground.
bool IsFlatPart(const ContentNode& part);
