#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

/// Packs glyphs and their outlines in rows onto texture pages, which it adds as they fill up.
class GlyphAtlas {
public:
    /// Fills in the glyph's page and texture positions. Opaque pixels of `shape` are ink.
    void Add(const Bitmap& shape, Glyph& glyph);

private:
    Rect Place(const Bitmap& shape);

    std::vector<std::unique_ptr<Texture>> pages;
    int x = 0, y = 0, rowHeight = 0;
};
