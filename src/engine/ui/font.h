#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

class Texture;

/// A character at one size: one-bit pixels on a page of the glyph atlas.
struct Glyph {
    int advance = 0;
    /// Around the pen on the baseline, y up. Empty for a blank.
    Rect box;
    const Texture* page = nullptr;
    Rect uv;
    /// The same shape grown by a pixel on every side.
    Rect outlineUv;
};

/// A typeface, described under content/fonts and rendered with hinting and without smoothing.
class Font {
public:
    static std::shared_ptr<const Font> Load(const std::string& path);
    Font();
    ~Font();

    /// The size in pixels that it is meant for.
    int Size() const;
    int LineHeight(int size) const;
    /// From the top of a line to its baseline.
    int Ascent(int size) const;
    const Glyph& GlyphOf(char32_t character, int size) const;

private:
    struct Face;

    std::unique_ptr<Face> face;
};
