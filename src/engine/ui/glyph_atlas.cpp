/*
 * Packs each glyph's shape and its outline side by side on the newest page. The cursor and row
 * height carry over between calls, so earlier pages get nothing more.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

namespace {

constexpr int PAGE_SIDE = 256;
constexpr int GAP = 1;

// Overlays the shape at nine offsets, so one pixel of ink becomes a block of 3 by 3.
Bitmap Grown(const Bitmap& shape) {
    Bitmap grown(shape.width + 2, shape.height + 2);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) grown.Overlay(shape, x, y);
    }
    return grown;
}

}  // namespace

void GlyphAtlas::Add(const Bitmap& shape, Glyph& glyph) {
    const Bitmap outline = Grown(shape);
    // Both go in one row: a shape 10 wide takes 10 + 12 + 2 = 24.
    const int width = shape.width + outline.width + 2 * GAP;
    if (x + width > PAGE_SIDE) {
        x = 0;
        y += std::exchange(rowHeight, 0) + GAP;
    }
    if (pages.empty() || y + outline.height > PAGE_SIDE) {
        // Held by pointer, so that `glyph.page` stays valid when the vector grows.
        pages.push_back(std::make_unique<Texture>(Bitmap(PAGE_SIDE, PAGE_SIDE)));
        x = y = rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, outline.height);
    glyph.page = pages.back().get();
    glyph.uv = Place(shape);
    glyph.outlineUv = Place(outline);
}

Rect GlyphAtlas::Place(const Bitmap& shape) {
    pages.back()->Edit().Overlay(shape, x, y);
    const Vec2 corner(x, y);
    x += shape.width + GAP;
    return {corner / Vec2(PAGE_SIDE), (corner + Vec2(shape.width, shape.height)) / Vec2(PAGE_SIDE)};
}
