/*
 * Breaks a tagged string greedily into lines of placed glyphs. Of parses it once, then repeatedly
 * asks LineLength how much fits, has MakeLine place that much, and drops what separated the lines.
 */
#include "engine/ui/text_layout.h"

#include <span>

#include "engine/ui/rich_text.h"

namespace {

using Characters = std::span<const RichCharacter>;

/// A line does not start with a dash, and alternatives such as "J / LMB" stay together.
bool MayBreakAt(Characters text, size_t blank) {
    // Only the first blank of a run may break. In "J / LMB" the first blank precedes the slash and
    // the second follows it, so neither does.
    if (blank == 0 || text[blank - 1].code == U' ' || text[blank - 1].code == U'/') return false;
    return blank + 1 == text.size() || (text[blank + 1].code != U'/' && text[blank + 1].code != U'—');
}

/// How many characters go on the next line.
size_t LineLength(Characters rest, const Font& font, int fontSize, float width) {
    // 0 means no break yet, as MayBreakAt refuses position 0.
    size_t lastBreak = 0;
    int x = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char32_t code = rest[i].code;
        if (code == U'\n') return i;
        x += font.GlyphOf(code, fontSize).advance;
        if (code == U' ') {
            if (MayBreakAt(rest, i)) lastBreak = i;
        } else if (width > 0 && static_cast<float>(x) > width && i > 0) {
            // A line takes at least one character however narrow the width; otherwise Of would
            // never finish. Blanks don't get here, so they may hang over the edge.
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return rest.size();
}

TextLayout::Line MakeLine(Characters characters, const Font& font, int fontSize) {
    TextLayout::Line line;
    int x = 0;
    for (const RichCharacter& character : characters) {
        const Glyph& glyph = font.GlyphOf(character.code, fontSize);
        // Glyphs without a page only move the pen, which keeps trailing blanks out of `width`.
        if (glyph.page) {
            line.letters.push_back({&glyph, x, character.color});
            line.width = x + glyph.advance;
        }
        x += glyph.advance;
    }
    line.advance = x;
    return line;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const Font& font, int fontSize, float lineSpacing,
                          float width) {
    TextLayout layout;
    const std::vector<RichCharacter> characters = ParseRichText(text);
    if (characters.empty()) return layout;

    const int lineHeight = font.LineHeight(fontSize);
    // Spacing acts between lines only: height 20 at 1.5 gives a pitch of 30, and two lines measure
    // 50.
    const int pitch = RoundToInt(static_cast<float>(lineHeight) * lineSpacing);
    Characters rest = characters;
    for (int top = 0;; top += pitch) {
        const size_t length = LineLength(rest, font, fontSize, width);
        Line& line = layout.lines.emplace_back(MakeLine(rest.first(length), font, fontSize));
        line.baseline = top + font.Ascent(fontSize);
        layout.size = glm::max(layout.size, Vec2(line.width, top + lineHeight));
        layout.advance = std::max(layout.advance, line.advance);
        rest = rest.subspan(length);
        if (rest.empty()) return layout;

        // Takes one newline only, so a doubled or final one yields an empty line.
        if (rest.front().code == U'\n') {
            rest = rest.subspan(1);
        } else {
            while (!rest.empty() && rest.front().code == U' ') rest = rest.subspan(1);
        }
    }
}
