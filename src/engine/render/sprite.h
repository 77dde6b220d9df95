#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

/// A small picture from content/sprites: a pixel grid, or a view of a model. It fills its whole texture.
class Sprite {
public:
    static std::shared_ptr<const Sprite> Load(const std::string& path);
    static bool Exists(const std::string& path);

    /// In pixels.
    Vec2 Size() const { return texture->Size(); }

    std::unique_ptr<Texture> texture;
    /// The pixels at the left, bottom, right and top that a nine-slice frame does not stretch.
    Vec4 border;
    /// The point that lies on its object, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
    float pixelsPerUnit = Picture::PIXELS_PER_UNIT;
};
