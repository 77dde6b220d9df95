#pragma once

#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"

/// A material and the kind of geometry that it is drawn on.
struct Look {
    Geometry geometry;
    Material material;
};

/// The looks that the world can come to show: those of its objects, active or not, and of the loaded
/// templates that their fields name, however deep. Templates that are not loaded yet stay so, since
/// loading all that could be named would cost more memory than the looks are worth. A model's usual
/// "figure" or "scenery" is left out too, since telling which it is would mean building the model.
std::vector<Look> LooksInWorld();
