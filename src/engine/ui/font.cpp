/*
 * Turns characters into one-colour glyphs on demand and keeps them for reuse. Load reads a font's
 * description and opens its typeface. GlyphOf looks a glyph up by size and character; on a miss it
 * takes a hand-drawn sign or has FreeType render the character, then puts the pixels into the
 * atlas. LineHeight and Ascent scale the described measures to the size asked for.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

#include "engine/resources/content_check.h"
#include "engine/resources/read.h"
#include "engine/ui/glyph_atlas.h"

namespace {

constexpr std::string_view SYSTEM_FONTS = "/usr/share/fonts/truetype/";
constexpr Pixel INK{255, 255, 255, 255};
// A glyph and its outline have to fit on one page of the atlas.
constexpr int MAX_SIZE = 80;
// Up to this size a typeface's own advances, rounded to pixels, make letters touch or drift apart.
constexpr int MAX_EVENLY_SPACED_SIZE = 16;

// Registers the check as the program starts, so that ContentCheck::RunAll can load every font.
const ContentCheck fontCheck("fonts", [] { LoadEvery<Font>("fonts"); });

/// A glyph before it goes to the atlas.
struct Shape {
    Bitmap pixels;
    // The lower left corner of the pixels relative to the pen on the baseline; y is negative for a
    // letter that reaches below it.
    Vec2 corner;
    int advance = 0;
};

Shape PointingHand() {
    constexpr std::string_view ROWS[] = {"..#....", "..#....", "..#.#..", "..#.#.#",
                                         "#.#####", "#######", ".######", "..####."};
    const int width = static_cast<int>(ROWS[0].size()), height = std::ssize(ROWS);
    Shape hand{Bitmap(width, height), {0, 0}, width + 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // ROWS is written top down and bitmaps count from the bottom, hence the flipped index.
            // The hand is 7 by 8 pixels whatever the font size.
            if (ROWS[height - 1 - y][x] == '#') hand.pixels.At(x, y) = INK;
        }
    }
    return hand;
}

/// The signs of a tap, of pad buttons and of comparisons, which text faces lack.
std::optional<Shape> DrawnSign(char32_t character, int size) {
    if (character == U'¤') return PointingHand();
    if (character != U'▲' && character != U'▼' && character != U'■') return std::nullopt;
    // The lowest bit is set to make the side odd, so that a triangle has a middle column for its
    // tip. Size 10 gives 6, then 7.
    const int side = size * 3 / 5 | 1;
    const int middle = side / 2;
    Shape sign{Bitmap(side, side), {0, 0}, side + 1};
    for (int y = 0; y < side; ++y) {
        const int fromTip = character == U'▲' ? side - 1 - y : y;
        // Halving makes a triangle widen by two pixels every second row: with a side of 7 the rows
        // from the tip are 1, 1, 3, 3, 5, 5 and 7 wide.
        const int reach = character == U'■' ? middle : fromTip / 2;
        for (int x = middle - reach; x <= middle + reach; ++x) sign.pixels.At(x, y) = INK;
    }
    return sign;
}

Bitmap Unpacked(const FT_Bitmap& bits) {
    Bitmap pixels(static_cast<int>(bits.width), static_cast<int>(bits.rows));
    for (int y = 0; y < pixels.height; ++y) {
        // FreeType's rows come top first and are `pitch` bytes apart, which can be more than the
        // width needs.
        const unsigned char* row = bits.buffer + (pixels.height - 1 - y) * bits.pitch;
        for (int x = 0; x < pixels.width; ++x) {
            // Eight pixels share a byte, the leftmost in the highest bit: x = 10 is in byte 1
            // under the mask 0x20.
            if (row[x / 8] & (0x80 >> x % 8)) pixels.At(x, y) = INK;
        }
    }
    return pixels;
}

bool HasInk(const Bitmap& pixels, int column) {
    for (int y = 0; y < pixels.height; ++y) {
        if (pixels.At(column, y) == INK) return true;
    }
    return false;
}

/// Leaves exactly one clear column after the ink, as a pixel font would.
void SpaceEvenly(Shape& shape, int size) {
    int first = 0;
    int end = shape.pixels.width;
    while (first < end && !HasInk(shape.pixels, first)) ++first;
    while (end > first && !HasInk(shape.pixels, end - 1)) --end;
    // With ink in columns 1 to 4 of 7, `first` is 1 and `end` is 5: four columns remain and the
    // advance is 5. A glyph without ink, such as a space, is cropped to nothing and advances by a
    // third of the size, 4 pixels at size 12.
    shape.pixels = shape.pixels.Cropped(first, 0, end - first, shape.pixels.height);
    // The typeface's own side bearing is dropped, but y stays, as it holds the glyph on the
    // baseline.
    shape.corner.x = 0;
    shape.advance = end > first ? end - first + 1 : size / 3;
}

}  // namespace

struct Font::Face {
    // Closing the library also closes the typeface opened from it, so that needs no call of its
    // own.
    ~Face() { FT_Done_FreeType(library); }

    Shape Render(char32_t character, int pixels) const {
        // The size is a state of the typeface, which serves all sizes, so it has to be set before
        // each glyph. A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(typeface, 0, pixels);
        // The mono target yields the one-bit pixels that Unpacked expects. On failure the empty
        // shape has no advance either, so the character takes no room.
        if (FT_Load_Char(typeface, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return {};
        const FT_GlyphSlotRec& slot = *typeface->glyph;
        Shape shape{Unpacked(slot.bitmap),
                    Vec2(slot.bitmap_left, slot.bitmap_top - static_cast<int>(slot.bitmap.rows)),
                    static_cast<int>(slot.advance.x / 64)};
        if (pixels <= MAX_EVENLY_SPACED_SIZE) SpaceEvenly(shape, pixels);
        return shape;
    }

    FT_Library library = nullptr;
    FT_Face typeface = nullptr;
    int size = 0;
    int lineHeight = 0;
    GlyphAtlas atlas;
    std::unordered_map<uint64_t, Glyph> glyphs;
};

Font::Font() : face(std::make_unique<Face>()) {}
// Defined here because the unique_ptr can delete a Face only where that type is complete.
Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(const std::string& path) {
    const ContentNode& node = Content::Load("fonts", path);
    node.AllowKeys({"file", "size", "line"});
    const auto font = std::make_shared<Font>();
    Face& face = *font->face;
    face.size = ReadAs<int>(node.Require("size"));
    face.lineHeight = ReadAs<int>(node.Require("line"));
    if (face.size < 1 || face.size > MAX_SIZE) node["size"].Fail(fmt::format("expected 1 to {}", MAX_SIZE));

    const std::string& name = node.Require("file").Text();
    // A typeface among the game's own content wins over a system one of the same name.
    const std::string file = Content::Locate("fonts/" + name).value_or(std::string(SYSTEM_FONTS) + name);
    if (FT_Init_FreeType(&face.library) != 0 ||
        FT_New_Face(face.library, file.c_str(), 0, &face.typeface) != 0) {
        node["file"].Fail("cannot open the typeface " + file);
    }
    return font;
}

int Font::Size() const {
    return face->size;
}

int Font::LineHeight(int size) const {
    return RoundToInt(static_cast<float>(face->lineHeight * size) / static_cast<float>(face->size));
}

// The distance from the top of the line down to the baseline. With a line of 20 and an H 12 high
// it is 16, which leaves 4 pixels above the H and 4 below.
int Font::Ascent(int size) const {
    // Capitals stand in the middle of the line.
    return (LineHeight(size) + static_cast<int>(GlyphOf(U'H', size).box.max.y)) / 2;
}

const Glyph& Font::GlyphOf(char32_t character, int size) const {
    size = Clamp(size, 1, MAX_SIZE);
    // The size fills the upper 32 bits of the key and the character the lower ones, so no two
    // pairs collide. The map does not move its elements when it grows, so references returned
    // earlier stay valid.
    const auto [entry, isNew] = face->glyphs.try_emplace(static_cast<uint64_t>(size) << 32 | character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const std::optional<Shape> sign = DrawnSign(character, size);
    const Shape shape = sign ? *sign : face->Render(character, size);
    glyph.advance = shape.advance;
    // A glyph without pixels keeps its empty box and takes no atlas space; its advance alone moves
    // the pen.
    if (character != U' ' && !shape.pixels.pixels.empty()) {
        glyph.box = {shape.corner, shape.corner + Vec2(shape.pixels.width, shape.pixels.height)};
        face->atlas.Add(shape.pixels, glyph);
    }
    return glyph;
}
