#pragma once

#include <optional>
#include <string>

#include "engine/render/model/palette.h"
#include "engine/render/picture.h"

/// A picture of a model or a posed template, lit and outlined like the world, on a clear ground.
struct Portrait {
    /// With a template too, the model is shown alone on that template's skeleton.
    std::string model;
    std::string templatePath;
    /// An animation clip, of which the first moment is shown.
    std::string pose;
    Palette palette;
    int width = 0;
    int height = 0;
    Quat turn;
    /// The object to centre; without one the subject is centred as a whole.
    std::string focus;
    Vec2 offset;
    /// The picture's height in units; without one the subject is fitted.
    std::optional<float> span;

    /// Needs an open Window. Throws a ContentError.
    Bitmap Render() const;
};
