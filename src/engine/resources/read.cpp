/*
 * Turns the text and lists of content nodes into numbers, vectors, colours, curves, templates and
 * enum values. Numeric text goes through Parse, which reports success, and the Read overloads turn
 * a failure into a ContentError at the node's place. Larger types are built from smaller ones
 * through ReadAs. One process-wide flag, set through EagerLoading, decides whether templates are
 * loaded as they are read.
 */
#include "engine/resources/read.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/template.h"

namespace {

bool eagerLoading = false;

// The whole text must be a number that fits: "12" passes, "12px" and "" fail. from_chars refuses a
// leading plus, so it is dropped first.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& value, Base... base) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

[[noreturn]] void Expected(const ContentNode& node, std::string_view what) {
    node.Fail(fmt::format("expected {}, found '{}'", what, node.Text()));
}

template <class Vector>
void ReadVector(const ContentNode& node, Vector& value) {
    if (node.IsScalar()) {
        value = Vector(ReadAs<float>(node));
        return;
    }
    // A list must have exactly one number for each component; a null node counts as an empty list
    // and fails.
    const auto numbers = ReadAs<std::array<float, Vector::length()>>(node);
    for (int i = 0; i < Vector::length(); ++i) value[i] = numbers[i];
}

}  // namespace

void EagerLoading::Set(bool eager) {
    eagerLoading = eager;
}

bool EagerLoading::IsOn() {
    return eagerLoading;
}

void Read(const ContentNode& node, bool& value) {
    if (node.Text() != "true" && node.Text() != "false") Expected(node, "true or false");
    value = node.Text() == "true";
}

void Read(const ContentNode& node, int& value) {
    if (!Parse(node.Text(), value)) Expected(node, "a whole number");
}

void Read(const ContentNode& node, uint32_t& value) {
    if (!Parse(node.Text(), value)) Expected(node, "a whole number from 0");
}

void Read(const ContentNode& node, float& value) {
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!Parse(node.Text(), value) || !std::isfinite(value)) Expected(node, "a number");
}

void Read(const ContentNode& node, std::string& value) {
    value = node ? node.Text() : "";
}

void Read(const ContentNode& node, Name& value) {
    value = ReadAs<std::string>(node);
}

void Read(const ContentNode& node, Vec2& value) {
    ReadVector(node, value);
}

void Read(const ContentNode& node, Vec3& value) {
    ReadVector(node, value);
}

void Read(const ContentNode& node, Vec4& value) {
    ReadVector(node, value);
}

void Read(const ContentNode& node, Quat& value) {
    // A plain 90 becomes Euler(0, 90, 0).
    value = node.IsScalar() ? Euler(0, ReadAs<float>(node), 0) : Euler(ReadAs<Vec3>(node));
}

void Read(const ContentNode& node, Color& value) {
    if (node.IsList()) {
        const Vec4 v = node.Items().size() == 3 ? Vec4(ReadAs<Vec3>(node), 1) : ReadAs<Vec4>(node);
        value = {v.r, v.g, v.b, v.a};
        return;
    }
    // Without an alpha the colour is opaque: "#ffcc00" becomes "#ffcc00ff", read as 0xffcc00ff,
    // whose channels are 1, 0.8, 0 and 1.
    const std::string digits = node.Text().size() == 7 ? node.Text() + "ff" : node.Text();
    uint32_t rgba = 0;
    if (digits.size() != 9 || digits[0] != '#' || !Parse(std::string_view(digits).substr(1), rgba, 16)) {
        Expected(node, "a colour such as \"#ffcc00\"");
    }
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void Read(const ContentNode& node, Curve& value) {
    if (node.IsScalar()) {
        // A single number makes a constant curve: one key at time 0.
        value.keys = {Vec2(0, ReadAs<float>(node))};
        return;
    }
    Read(node, value.keys);
    // Two keys at the same time pass; only a step back in time fails.
    if (!std::ranges::is_sorted(value.keys, {}, [](const Vec2& key) { return key.x; })) {
        node.Fail("expected keys in order of time");
    }
}

void Read(const ContentNode& node, Template& value) {
    value = Template(ReadAs<std::string>(node));
    // A template in a broken file is let through, since that file has an error of its own.
    if (value && eagerLoading && !(Template::Exists(value.Path()) && value.Get()) && !value.InBrokenFile()) {
        node.Fail("cannot load the template '" + value.Path() + "'");
    }
}

int ReadEnum(const ContentNode& node, const EnumNames& names) {
    // The flags of a list are combined, so items worth 1 and 4 give 5 and an empty list gives 0.
    if (node.IsList()) {
        int flags = 0;
        for (const ContentNode& item : node.Items()) flags |= ReadEnum(item, names);
        return flags;
    }
    // Names are tried before numbers; a number is taken as it is, even if no name has that value.
    if (const std::optional<int> value = names.ValueOf(node.Text())) return *value;
    if (int number = 0; Parse(node.Text(), number)) return number;
    Expected(node, fmt::format("a {}", names.TypeName()));
}
