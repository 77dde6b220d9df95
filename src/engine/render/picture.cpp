/*
 * Places the picture on a screen and edits bitmaps in memory. Cropping is built on Overlay, which
 * skips whatever falls outside its target.
 */
#include "engine/render/picture.h"

#include <stb_image_write.h>

#include <stdexcept>

Vec2 Picture::FitOn(Vec2 screenSize) {
    constexpr float STRETCH_TOLERANCE = 0.05f;
    const float wanted = SIZE.x / SIZE.y;
    const float aspect = screenSize.x / screenSize.y;
    if (std::abs(wanted - aspect) <= STRETCH_TOLERANCE) return Vec2(1);
    // The longer side of the screen gets the bars: at 1920 by 1200 the aspect is 1.6 against 1.78,
    // which gives a height of 0.9.
    return aspect > wanted ? Vec2(wanted / aspect, 1) : Vec2(1, aspect / wanted);
}

Rect Picture::PlaceOn(Vec2 screenSize, Vec2 fit, float scale) {
    // With y pointing up, the freed height goes below the picture and the freed width to both
    // sides. A full fit at scale 0.5 runs from (0.25, 0.5) to (0.75, 1).
    const Vec2 corner = Vec2(0.5f, 1) * (1 - scale) * fit + (1.f - fit) / 2.f;
    return {corner * screenSize, (corner + fit * scale) * screenSize};
}

Pixel Pixel::From(const Color& color) {
    const auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Cropped(int left, int bottom, int croppedWidth, int croppedHeight) const {
    Bitmap cropped(croppedWidth, croppedHeight);
    // The negative offset moves the wanted corner to 0, 0. Over clear pixels Overlay keeps colour
    // and alpha exactly.
    cropped.Overlay(*this, -left, -bottom);
    return cropped;
}

Bitmap Bitmap::Enlarged(int factor) const {
    Bitmap enlarged(width * factor, height * factor);
    for (int y = 0; y < enlarged.height; ++y)
        for (int x = 0; x < enlarged.width; ++x) enlarged.At(x, y) = At(x / factor, y / factor);
    return enlarged;
}

void Bitmap::Overlay(const Bitmap& top, int left, int bottom) {
    for (int y = 0; y < top.height; ++y) {
        for (int x = 0; x < top.width; ++x) {
            const Pixel over = top.At(x, y);
            if (over.a == 0 || !Contains(left + x, bottom + y)) continue;
            Pixel& under = At(left + x, bottom + y);
            // What the upper pixel lets through of the lower: alpha 128 over 255 leaves 127, and
            // the two add up to 255. Since over.a is above 0, the division below has a divisor.
            const int showing = under.a * (255 - over.a) / 255;
            const auto mix = [&](int a, int b) {
                return static_cast<uint8_t>((a * over.a + b * showing) / (over.a + showing));
            };
            under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
                     static_cast<uint8_t>(over.a + showing)};
        }
    }
}

void Bitmap::SavePng(const std::string& file) const {
    // Row 0 is the bottom one, while a PNG starts at the top. The setting is global to stb and
    // stays on.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), width, height, sizeof(Pixel), pixels.data(), 0))
        throw std::runtime_error("cannot write " + file);
}
