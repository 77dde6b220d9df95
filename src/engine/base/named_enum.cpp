/*
 * Turns the text of an enum's declaration into a table that is searched by name or by value. The
 * constructor cuts the text at commas, then each piece at its equals sign. The names stay views
 * into the text passed in, so that text must outlive the object; the macro passes literals.
 */
#include "engine/base/named_enum.h"

#include <algorithm>
#include <string>

namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

/// Removes and returns what stands before the first separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator `find` gives npos, and the minimum then takes all the remaining text.
    const size_t end = std::min(text.find(separator), text.size());
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return Trimmed(taken);
}

}  // namespace

EnumNames::EnumNames(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    for (int value = 0; !declaration.empty(); ++value) {
        std::string_view member = TakeUntil(declaration, ',');
        const std::string_view name = TakeUntil(member, '=');
        if (!member.empty()) {
            // Counting goes on from an explicit value: "Calm, Angry = 4, Cross = Angry, Last"
            // gives 0, 4, 4, 5.
            const std::optional<int> alias = ValueOf(Trimmed(member));
            value = alias ? *alias : std::stoi(std::string(member));
        }
        entries.push_back({name, value});
        // A repeated name keeps its first value here, as `emplace` does not overwrite.
        values.emplace(name, value);
    }
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::string_view EnumNames::NameOf(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? std::string_view() : found->name;
}
