/*
 * Turns rectangles in a graphic's own coordinates into quads on the draw list. `Frame` cuts a
 * sprite into nine parts and sends each through `Quad`, which places the corners and, for an
 * upright graphic, snaps them to whole pixels.
 */
#include "engine/ui/painter.h"

#include "engine/render/sprite.h"

namespace {

// A little over a half, so that corners on half pixels all go the same way despite rounding errors.
constexpr float SNAP_BIAS = 0.51f;
constexpr float UPRIGHT_TOLERANCE = 1e-4f;

/// The four cuts along one axis, as positions and as texture positions.
struct Slices {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// Borders too wide for the space shrink in proportion, while their texture positions stay. With
// borders of 8 and 8 over a width of 10, `squeeze` is 0.625 and both inner cuts fall at 5, which
// leaves an empty middle that `Quad` skips.
Slices Slice(float from, float to, float lowBorder, float highBorder, float spriteSize) {
    const float borders = lowBorder + highBorder;
    const float squeeze = borders > to - from ? (to - from) / borders : 1;
    return {{from, from + lowBorder * squeeze, to - highBorder * squeeze, to},
            {0, lowBorder / spriteSize, 1 - highBorder / spriteSize, 1}};
}

}  // namespace

// One part of `right` is near zero after a quarter turn too, so that also counts as upright.
Painter::Painter(DrawList& list, const Placement& placement)
    : list(list),
      placement(placement),
      upright(std::abs(placement.right.x * placement.right.y) < UPRIGHT_TOLERANCE) {}

void Painter::Quad(const Rect& rect, const Rect& uv, const Color& color, const Texture* texture,
                   const Material* material) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    std::array<Vec2, 4> corners = placement.Corners(rect);
    if (upright) {
        // Each corner snaps by its position alone, so neighbouring parts of a frame still meet:
        // 10.4999 and 10.5 both go to 11.
        for (Vec2& corner : corners) corner = glm::floor(corner + SNAP_BIAS);
    }
    list.AddQuad(corners, uv, color, texture, material);
}

void Painter::Frame(const Sprite& sprite, const Rect& rect, const Color& color, const Material* material) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    // The border's order is left, bottom, right, top.
    const Slices x = Slice(rect.min.x, rect.max.x, sprite.border[0], sprite.border[2], sprite.Size().x);
    const Slices y = Slice(rect.min.y, rect.max.y, sprite.border[1], sprite.border[3], sprite.Size().y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Quad({{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
                 {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, color, sprite.texture.get(),
                 material);
        }
    }
}
