#pragma once

#include <functional>
#include <memory>

#include "engine/render/picture.h"

class GlTexture;

/// A bitmap to draw with. It goes to the graphics device when it is first drawn, and again after each Edit.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    /// For pixels that may need the graphics device to be made: `paint` runs when they are first wanted.
    Texture(int width, int height, std::function<Bitmap()> paint);
    ~Texture();

    Vec2 Size() const { return Vec2(bitmap.width, bitmap.height); }
    const Bitmap& Pixels() const;
    Bitmap& Edit();

    /// For the render passes.
    const GlTexture& Uploaded() const;

private:
    mutable Bitmap bitmap;
    mutable std::function<Bitmap()> paint;
    mutable std::unique_ptr<GlTexture> uploaded;
    mutable bool changed = true;
};
