/*
 * Holds a bitmap that is painted and uploaded only on demand. Uploaded and Edit both go through
 * Pixels, so a pending paint runs before its result is used or changed.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/base/guard.h"
#include "engine/render/gl/gl_objects.h"

Texture::Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> paint)
    : bitmap(width, height), paint(std::move(paint)) {}

Texture::~Texture() = default;

const Bitmap& Texture::Pixels() const {
    // The function is cleared before it runs, so a failed painting is not repeated and the bitmap
    // keeps its earlier pixels.
    if (paint) Guarded("Texture", "painting", [this] { bitmap = std::exchange(paint, nullptr)(); });
    return bitmap;
}

Bitmap& Texture::Edit() {
    Pixels();
    changed = true;
    return bitmap;
}

const GlTexture& Texture::Uploaded() const {
    if (std::exchange(changed, false)) {
        Pixels();
        uploaded = std::make_unique<GlTexture>(TextureFormat::Color, bitmap.width, bitmap.height,
                                               bitmap.pixels.data());
    }
    return *uploaded;
}
