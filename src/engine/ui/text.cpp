/*
 * Lays out and paints a text component. Painting and the overflow test share one cached layout,
 * which LaidOut rebuilds when the text, style or room changes. The Preferred methods bypass that
 * cache and measure at the full font size, without shrinking. Paint aligns the finished lines in
 * its area and draws from back to front: backdrop, shadow, outline, letters.
 */
#include "engine/ui/text.h"

#include "engine/render/sprite.h"
#include "engine/ui/painter.h"
#include "engine/ui/text_layout.h"

namespace {

constexpr int LEAST_LEGIBLE_SIZE = 9;

// A side of 0 counts as unlimited room.
bool Exceeds(Vec2 size, Vec2 room) {
    return (room.x > 0 && size.x > room.x) || (room.y > 0 && size.y > room.y);
}

/// The share of the spare room that lies to the left of the text, and above it.
Vec2 Leaning(TextAlign align) {
    // Relies on the enum running row by row in threes: Right is 5, so 5 % 3 = 2 and 5 / 3 = 1 give
    // (1, 0.5).
    return Vec2(ToInt(align) % 3, ToInt(align) / 3) * 0.5f;
}

int SizeOf(const Text& text) {
    return text.fontSize > 0 ? text.fontSize : text.font->Size();
}

}  // namespace

/// The last layout, with everything that it depends on.
struct Text::Cache {
    struct Style {
        const Font* font = nullptr;
        int size = 0;
        float lineSpacing = 0;
        Vec2 room;
        bool wrap = false;
        bool shrink = false;

        bool operator==(const Style&) const = default;
    };

    std::string text;
    Style style;
    TextLayout layout;
};

void Text::Describe(TypeInfo<Text>& type) {
    type.Inherits<Graphic>();
    type.Fields(MEMBER(text), MEMBER(font), MEMBER(fontSize), MEMBER(lineSpacing), MEMBER(align),
                MEMBER(wrap), MEMBER(shrink), MEMBER(truncate), MEMBER(outline), MEMBER(shadow),
                MEMBER(backdrop), MEMBER(backdropMargin));
}
REGISTER_COMPONENT(Text);

float Text::PreferredWidth() const {
    return TextLayout::Of(text, *font, SizeOf(*this), lineSpacing, 0).size.x;
}

float Text::PreferredWidthWithBlanks() const {
    return static_cast<float>(TextLayout::Of(text, *font, SizeOf(*this), lineSpacing, 0).advance);
}

float Text::PreferredHeight() const {
    // A width of 0 keeps the layout from breaking lines.
    const float width = wrap ? LocalRectOf(Object()).Size().x : 0;
    return TextLayout::Of(text, *font, SizeOf(*this), lineSpacing, width).size.y;
}

bool Text::Overflows() const {
    const Vec2 room = LocalRectOf(Object()).Size();
    // With `shrink`, true only if even the last size tried is too large.
    return Exceeds(LaidOut(room).size, room);
}

// The reference points into the cache, and a later call with other inputs overwrites what it
// shows.
const TextLayout& Text::LaidOut(Vec2 room) const {
    const Cache::Style style{&*font, SizeOf(*this), lineSpacing, room, wrap, shrink};
    if (!cache) cache = std::make_shared<Cache>();
    // A new cache holds a null font, so it cannot pass for a match.
    if (cache->style == style && cache->text == text) return cache->layout;

    cache->style = style;
    cache->text = text;
    // Each size is wrapped afresh, since smaller letters change the breaks. From 12 it tries 12,
    // 11, 10 and 9, and keeps 9 even if that is still too large.
    for (int size = style.size;; --size) {
        cache->layout = TextLayout::Of(text, *font, size, lineSpacing, wrap ? room.x : 0);
        if (!shrink || size <= LEAST_LEGIBLE_SIZE || !Exceeds(cache->layout.size, room)) return cache->layout;
    }
}

void Text::Paint(Painter& painter, const Rect& area) const {
    if (text.empty()) return;
    const TextLayout& layout = LaidOut(area.Size());
    const Vec2 leaning = Leaning(align);
    // Y grows upward. Text 40 high, centred in 100, starts floor(60 * 0.5) = 30 below the upper
    // edge.
    const float top = area.max.y - std::floor((area.Size().y - layout.size.y) * leaning.y);
    const auto leftOf = [&](float width) {
        return area.min.x + std::floor((area.Size().x - width) * leaning.x);
    };
    const auto faded = [&](const Color& part) { return part.WithAlpha(part.a * color.a); };

    if (const Sprite* frame = backdrop.Get()) {
        const Vec2 corner(leftOf(layout.size.x), top - layout.size.y);
        painter.Frame(*frame, {corner - backdropMargin, corner + layout.size + backdropMargin},
                      faded(Colors::White));
    }

    const auto paintLetters = [&](Vec2 offset, bool grown, const Color* flat) {
        const Vec2 margin(grown ? 1 : 0);
        for (const TextLayout::Line& line : layout.lines) {
            // Tests the baseline, so the tails of the last line kept may hang below the area.
            if (truncate && top - static_cast<float>(line.baseline) < area.min.y) break;
            const Vec2 start = offset + Vec2(leftOf(static_cast<float>(line.width)),
                                             top - static_cast<float>(line.baseline));
            for (const auto& [glyph, x, tagged] : line.letters) {
                const Vec2 pen = start + Vec2(x, 0);
                // `color` already carries its own alpha; fading it would apply that twice.
                const Color ink = flat ? faded(*flat) : tagged ? faded(*tagged) : color;
                painter.Quad({pen + glyph->box.min - margin, pen + glyph->box.max + margin},
                             grown ? glyph->outlineUv : glyph->uv, ink, glyph->page);
            }
        }
    };
    const bool outlined = outline.a > 0;
    // A grown shadow already reaches one pixel sideways, so it moves only down.
    if (shadow.a > 0) paintLetters({outlined ? 0 : 1, -1}, outlined, &shadow);
    if (outlined) paintLetters({0, 0}, true, &outline);
    paintLetters({0, 0}, false, nullptr);
}
