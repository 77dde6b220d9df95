#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

/// The low-resolution picture that the world and the interface are drawn into.
namespace Picture {
inline constexpr int WIDTH = 512;
inline constexpr int HEIGHT = 288;
inline constexpr Vec2 SIZE{WIDTH, HEIGHT};
/// Under the level camera.
inline constexpr float PIXELS_PER_UNIT = 25.6f;

/// The fractions of a screen's width and height that the picture fills. A screen that is nearly 16:9 is
/// filled.
Vec2 FitOn(Vec2 screenSize);
/// Where the picture lies on the screen, in pixels. A `scale` below 1 keeps its top edge and its centre line.
Rect PlaceOn(Vec2 screenSize, Vec2 fit, float scale);
}  // namespace Picture

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Row 0 is the bottom one.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Clear where it reaches outside.
    Bitmap Cropped(int left, int bottom, int croppedWidth, int croppedHeight) const;
    Bitmap Enlarged(int factor) const;
    /// Lays `top` over this one by its alpha.
    void Overlay(const Bitmap& top, int left, int bottom);
    /// Throws std::runtime_error.
    void SavePng(const std::string& file) const;
};
