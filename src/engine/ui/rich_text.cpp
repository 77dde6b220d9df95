/*
 * Splits UTF-8 text into characters, each with the colour of the innermost tag open around it, or
 * none. At each step a tag is tried first and a character taken otherwise. Either way at least one
 * byte goes, so the loop ends on malformed text too.
 */
#include "engine/ui/rich_text.h"

#include <bit>
#include <charconv>

namespace {

constexpr std::string_view OPENING_TAG = "<color=";
constexpr std::string_view CLOSING_TAG = "</color>";

// Lighter than the pure colours, to be read on dark panels.
constexpr std::pair<std::string_view, uint32_t> NAMED_COLORS[] = {
    {"red", 0xff6b5cff},  {"green", 0x8fdc5fff}, {"blue", 0x8fc1ffff},  {"yellow", 0xffe14dff},
    {"grey", 0xa39cb0ff}, {"white", 0xffffffff}, {"black", 0x000000ff}, {"orange", 0xf5a04aff},
};

Color FromRgba(uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgba] : NAMED_COLORS) {
        if (name == value) return FromRgba(rgba);
    }
    // Six digits get full opacity: `#ff8000` becomes 0xff8000ff. Eight digits bring their own and
    // just fit 32 bits.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t number = 0;
    const char* end = value.data() + value.size();
    // Stopping short of the end means that some character was no hex digit.
    if (std::from_chars(value.data() + 1, end, number, 16).ptr != end) return std::nullopt;
    return FromRgba(value.size() == 7 ? number << 8 | 0xff : number);
}

/// Takes a colour tag off the front of `text`, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    if (text.starts_with(CLOSING_TAG)) {
        // A closing tag with nothing open is still swallowed and never shown.
        if (!open.empty()) open.pop_back();
        text.remove_prefix(CLOSING_TAG.size());
        return true;
    }
    if (!text.starts_with(OPENING_TAG)) return false;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> color = ParseColor(text.substr(OPENING_TAG.size(), end - OPENING_TAG.size()));
    // `text` is untouched here, so a tag with an unknown colour appears as written.
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length. For the bytes c3 a9 that is 2, the mask
    // 0x1f leaves 3, and 3 << 6 | 0x29 is 0xe9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A lone 1 marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return U'?';
    char32_t code = lead & (0xff >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text` and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> characters;
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeTag(text, open)) continue;
        characters.push_back({TakeCharacter(text), open.empty() ? std::nullopt : std::optional(open.back())});
    }
    return characters;
}
