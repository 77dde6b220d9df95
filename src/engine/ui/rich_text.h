#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct RichCharacter {
    char32_t code;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// Decodes UTF-8 and takes out the colour tags, which may nest. Anything else in angle brackets is text, and
/// a broken byte becomes a question mark.
std::vector<RichCharacter> ParseRichText(std::string_view text);
