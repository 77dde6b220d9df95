/*
 * Turns a sprite's description into a texture whose size is known at once and whose pixels are
 * painted when first wanted. Load gathers the keys of the sprite and its bases in a Definition,
 * and ReadDrawing picks the kind of drawing and wraps it in outline, background and crop. Layers
 * are sprites themselves, so ReadLayers comes back to ReadDrawing. The paint functions outlive the
 * Definition and therefore hold copies of what they need.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/animation/animation_clip.h"
#include "engine/platform/window.h"
#include "engine/render/model/model.h"
#include "engine/render/portrait.h"
#include "engine/resources/content_check.h"
#include "engine/resources/read.h"
#include "engine/scene/template.h"

namespace {

constexpr size_t MAX_NESTING = 8;
constexpr int MAX_SIZE = 1024;

// Painting shows what reading cannot: whether a portrait finds its pose and its focus.
const ContentCheck spriteCheck("sprites", [] {
    for (const std::string& path : Content::List("sprites"))
        if (const Sprite* sprite = Asset<Sprite>(path).Get()) sprite->texture->Pixels();
});

/// A sprite's keys, with those of its bases underneath.
class Definition {
public:
    Definition(const std::string& path, size_t nesting) : nesting(nesting) {
        for (const ContentNode* node = &Content::Load("sprites", path); node;) {
            node->AllowKeys({"pixels", "palette", "mirror", "layers", "model", "template", "pose", "size",
                             "turn", "focus", "offset", "span", "base", "crop", "outline", "background",
                             "border", "pivot", "pixelsPerUnit"});
            chain.push_back(node);
            // Bases and layers share one limit: a sprite named directly may have a chain of 8, one
            // that is a layer three levels down a chain of 5. A sprite that leads back to itself
            // runs into the limit instead of looping forever.
            if (chain.size() + nesting > MAX_NESTING) node->Fail("this sprite is made of itself");
            node = (*node)["base"] ? &Content::Load("sprites", (*node)["base"].Text()) : nullptr;
        }
        // From the deepest base up to the sprite itself, so that nearer palettes are read over
        // those beneath them.
        for (auto node = chain.rbegin(); node != chain.rend(); ++node) Read((**node)["palette"], palette);
    }

    const ContentNode& operator[](std::string_view key) const {
        // The chain starts with the sprite itself, so its own value hides that of a base. Keys are
        // inherited one by one, not as a whole.
        for (const ContentNode* node : chain)
            if (node->Has(key)) return (*node)[key];
        // Nobody has the key, so the sprite's own missing node is returned; callers test it or
        // read a default from it.
        return (*chain.front())[key];
    }
    std::optional<Pixel> ColorAt(std::string_view key) const {
        return (*this)[key] ? std::optional(Pixel::From(*palette.Resolve((*this)[key]).color)) : std::nullopt;
    }
    [[noreturn]] void Fail(std::string_view problem) const { chain.front()->Fail(problem); }

    const size_t nesting;
    Palette palette;

private:
    std::vector<const ContentNode*> chain;
};

/// A size that is known at once, and pixels that may have to wait for a window.
struct Drawing {
    int width;
    int height;
    std::function<Bitmap()> paint;
};

// Declared ahead because layers and drawings call each other.
Drawing ReadDrawing(const Definition& sprite);

std::vector<std::string> ReadRows(const Definition& sprite) {
    std::vector<std::string> rows;
    std::istringstream text(sprite["pixels"].Text());
    for (std::string row; text >> row;) {
        if (!rows.empty() && row.size() != rows[0].size())
            sprite["pixels"].Fail(fmt::format("row {} has {} pixels, the first has {}", rows.size() + 1,
                                              row.size(), rows[0].size()));
        rows.push_back(row);
    }
    if (rows.empty()) sprite["pixels"].Fail("expected rows of pixels");

    const std::string axes = ReadOr(sprite["mirror"], std::string());
    if (axes.find_first_not_of("xy") != std::string::npos) sprite["mirror"].Fail("expected x, y or xy");
    // The row "ab" becomes "abba": the last column is doubled, not shared, and the width is always
    // even.
    if (axes.find('x') != std::string::npos)
        for (std::string& row : rows) row += std::string(row.rbegin(), row.rend());
    // Rows 1, 2 become 1, 2, 2, 1. The count is taken before the loop adds to it, and each row is
    // copied before the list grows under it.
    if (axes.find('y') != std::string::npos)
        for (size_t i = rows.size(); i-- > 0;) rows.push_back(std::string(rows[i]));
    return rows;
}

Drawing ReadGrid(const Definition& sprite) {
    const std::vector<std::string> rows = ReadRows(sprite);
    Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    // Holds the colours found so far, so a letter is looked up in the palette once. The dot is
    // there from the start and needs no entry in the palette.
    std::map<char, Pixel> inks{{'.', Pixel()}};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Text runs from the top down and bitmaps from the bottom up: with 8 rows, y = 0 reads
            // row 7.
            const char letter = rows[bitmap.height - 1 - y][x];
            if (!inks.contains(letter))
                inks[letter] =
                    Pixel::From(*sprite.palette.Named(std::string(1, letter), sprite["pixels"]).color);
            bitmap.At(x, y) = inks[letter];
        }
    }
    return {bitmap.width, bitmap.height, [bitmap] { return bitmap; }};
}

Drawing ReadLayers(const Definition& sprite) {
    std::vector<Drawing> layers;
    for (const ContentNode& layer : sprite["layers"].Items())
        layers.push_back(ReadDrawing({layer.Text(), sprite.nesting + 1}));
    if (layers.empty()) sprite["layers"].Fail("expected a list of sprites");
    // The first layer sets the size, and the others are centred on it in list order, later ones on
    // top. On a width of 16, a layer 10 wide starts at 3 and one 20 wide at -2, losing 2 pixels on
    // either side.
    return {layers[0].width, layers[0].height, [layers] {
                Bitmap bitmap(layers[0].width, layers[0].height);
                for (const Drawing& layer : layers)
                    bitmap.Overlay(layer.paint(), (bitmap.width - layer.width) / 2,
                                   (bitmap.height - layer.height) / 2);
                return bitmap;
            }};
}

/// It is not loaded yet, because a template may show its own portrait.
std::string ReadTemplatePath(const ContentNode& node) {
    if (node && !Template::Exists(node.Text())) node.Fail("there is no template '" + node.Text() + "'");
    return ReadAs<std::string>(node);
}

Drawing ReadPortrait(const Definition& sprite) {
    const glm::ivec2 size(ReadOr(sprite["size"], Vec2(0)));
    // A missing size reads as 0 and fails here too, since a portrait has no size of its own to
    // fall back on.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MAX_SIZE)
        sprite.Fail("expected a 'size' from 1 to 1024");
    const Portrait portrait{.model = ReadAs<Asset<Model>>(sprite["model"]).Path(),
                            .templatePath = ReadTemplatePath(sprite["template"]),
                            .pose = ReadAs<Asset<AnimationClip>>(sprite["pose"]).Path(),
                            .palette = sprite.palette,
                            .width = size.x,
                            .height = size.y,
                            .turn = ReadOr(sprite["turn"], Quat()),
                            .focus = ReadOr(sprite["focus"], std::string()),
                            .offset = ReadOr(sprite["offset"], Vec2(0)),
                            .span = ReadAs<std::optional<float>>(sprite["span"])};
    return {size.x, size.y, [portrait] {
                // Pixels may be wanted before the game has opened a window, and rendering a
                // portrait needs a graphics device.
                Window::EnsureOffscreen();
                return portrait.Render();
            }};
}

Bitmap Outlined(const Bitmap& bitmap, Pixel ink) {
    // Outside the bitmap counts as empty, and the test reads the original rather than the copy;
    // otherwise fresh ink would count as filled and spread. Only the four direct neighbours
    // matter, so corners stay open. A shape that touches the edge gets no outline there, because
    // the bitmap does not grow.
    const auto filled = [&](int x, int y) { return bitmap.Contains(x, y) && bitmap.At(x, y).a > 0; };
    Bitmap outlined = bitmap;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (!filled(x, y) &&
                (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)))
                outlined.At(x, y) = ink;
    return outlined;
}

Drawing ReadDrawing(const Definition& sprite) {
    if (!sprite["pixels"] && !sprite["layers"] && !sprite["model"] && !sprite["template"])
        sprite.Fail("expected 'pixels', 'layers', 'model' or 'template'");
    // Keys from bases count as well, so inherited pixels are chosen before layers of the sprite's
    // own.
    const Drawing whole = sprite["pixels"]   ? ReadGrid(sprite)
                          : sprite["layers"] ? ReadLayers(sprite)
                                             : ReadPortrait(sprite);
    const auto [left, top, width, height] =
        ReadOr(sprite["crop"], std::array{0, 0, whole.width, whole.height});
    if (left < 0 || top < 0 || width < 1 || height < 1 || left + width > whole.width ||
        top + height > whole.height)
        sprite["crop"].Fail("expected a piece within the sprite");
    // Both colours are resolved now, because the palette is gone by the time the pixels are
    // painted.
    return {width, height,
            [=, outline = sprite.ColorAt("outline"), background = sprite.ColorAt("background")] {
                // The outline is drawn around the whole shape before it is cropped, so a cut edge
                // gets none. The background goes underneath afterwards and is never mistaken for
                // part of the shape.
                const Bitmap shape = outline ? Outlined(whole.paint(), *outline) : whole.paint();
                Bitmap bitmap(width, height, background.value_or(Pixel()));
                // The crop counts from the top, the bitmap from the bottom. For 10 rows from row 4
                // of 32 the shift is 4 + 10 - 32 = -18, which drops the 18 rows below the piece.
                bitmap.Overlay(shape, -left, top + height - whole.height);
                return bitmap;
            }};
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
    const Definition definition(path, 0);
    const Drawing drawing = ReadDrawing(definition);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_unique<Texture>(drawing.width, drawing.height, drawing.paint);
    sprite->border = ReadOr(definition["border"], sprite->border);
    sprite->pivot = ReadOr(definition["pivot"], sprite->pivot);
    sprite->pixelsPerUnit = ReadOr(definition["pixelsPerUnit"], sprite->pixelsPerUnit);
    return sprite;
}

bool Sprite::Exists(const std::string& path) {
    return Content::Exists("sprites", path);
}
