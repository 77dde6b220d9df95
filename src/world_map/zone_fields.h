/*
 * Splits text into views without copying it, so the source must outlive the parts, and reads
 * numbers strictly.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

/// Reads the short lists in a zone's `Params` and `DifficultyDesc`.
namespace ZoneFields {

// "weapon/armor;1;8" cut at ';' gives three parts. Empty text gives one empty part, so the result
// is never empty.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

// "12" gives 12; "12a", " 12", empty text and an overflowing number give nothing.
inline std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace ZoneFields
