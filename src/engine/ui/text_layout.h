#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

/// A text broken into lines, in whole pixels.
struct TextLayout {
    struct Letter {
        const Glyph* glyph;
        int x;
        std::optional<Color> color;
    };
    struct Line {
        std::vector<Letter> letters;
        /// To the end of the last letter that shows.
        int width = 0;
        /// Where the pen stands after the line: its trailing blanks included, unlike `width`.
        int advance = 0;
        /// Below the top of the text.
        int baseline = 0;
    };

    std::vector<Line> lines;
    Vec2 size;
    /// The largest `advance` of a line. Only what is placed after a text reads it; layouts keep to `size`.
    int advance = 0;

    /// Lines break at blanks, or inside a word that is too long by itself. A `width` of 0 never breaks them.
    static TextLayout Of(std::string_view text, const Font& font, int fontSize, float lineSpacing,
                         float width);
};
