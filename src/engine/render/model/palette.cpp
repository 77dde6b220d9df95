/*
 * Reads palettes from content and turns a colour's name into a finished paint. Layers go on top of
 * each other field by field: the common palette first, then the caller's own, and an alias is
 * followed through the same two layers again. Reading works the same way, so files and lists add
 * to a palette instead of replacing it.
 */
#include "engine/render/model/palette.h"

#include <fmt/format.h>

#include "engine/resources/content.h"
#include "engine/resources/read.h"

namespace {

constexpr int MAX_ALIASES = 8;

bool IsName(const ContentNode& node) {
    return node.IsScalar() && !node.Text().starts_with('#');
}

Paint ReadPaint(const ContentNode& node) {
    Paint paint;
    if (node.IsMap()) {
        node.AllowKeys({"color", "pattern", "glow"});
        Read(node["pattern"], paint.pattern);
        Read(node["glow"], paint.glow);
    }
    const ContentNode& color = node.IsMap() ? node["color"] : node;
    // A paint that names its own key gets no alias. With "rust: {color: rust, glow: 1}" the colour
    // stays open and comes from the layer underneath, where an alias would lead back to itself.
    if (!IsName(color))
        Read(color, paint.color);
    else if (color.Text() != node.Key())
        paint.alias = color.Text();
    return paint;
}

const Palette& CommonPalette() {
    static const Palette common = ReadAs<Palette>(Content::Load("palettes", "common"));
    return common;
}

Paint LookUp(const Palette& own, const std::string& name, const ContentNode& user, int depth) {
    Paint paint;
    for (const Palette* palette : {&CommonPalette(), &own})
        if (const auto found = palette->paints.find(name); found != palette->paints.end())
            paint.Overlay(found->second);
    // Without an alias to follow, one of the layers must have supplied a colour; a pattern or a
    // glow alone is not enough.
    if (paint.alias.empty()) {
        if (!paint.color) user.Fail("no colour is named '" + name + "'");
        return paint;
    }
    if (depth > MAX_ALIASES) user.Fail("the colour '" + name + "' is named after itself");
    Paint resolved = LookUp(own, paint.alias, user, depth + 1);
    // An alias left in place would make Overlay throw away what was just resolved.
    paint.alias.clear();
    resolved.Overlay(paint);
    return resolved;
}

}  // namespace

void Paint::Overlay(const Paint& top) {
    // An alias is a new start, so the colour, pattern and glow underneath are dropped along with
    // the old alias.
    if (!top.alias.empty()) *this = top;
    if (top.color) color = top.color;
    if (top.pattern) pattern = top.pattern;
    if (top.glow) glow = top.glow;
}

void Palette::Overlay(const Palette& top) {
    for (const auto& [name, paint] : top.paints) paints[name].Overlay(paint);
}

Paint Palette::Resolve(const ContentNode& node) const {
    return IsName(node) ? Named(node.Text(), node) : Paint{.color = ReadAs<Color>(node)};
}

Paint Palette::Named(const std::string& name, const ContentNode& user) const {
    return LookUp(*this, name, user, 0);
}

std::string Palette::Signature() const {
    std::string signature;
    for (const auto& [name, paint] : paints) {
        const Color color = paint.color.value_or(Colors::Clear);
        signature += fmt::format("{}:{}:{},{},{}:{}:{};", name, paint.alias, color.r, color.g, color.b,
                                 paint.pattern.value_or(""), paint.glow.value_or(-1));
    }
    return signature;
}

void Read(const ContentNode& node, Palette& palette) {
    if (node.IsScalar()) return Read(Content::Load("palettes", node.Text()), palette);
    if (node.IsList()) {
        // Later items go over earlier ones.
        for (const ContentNode& item : node.Items()) Read(item, palette);
        return;
    }
    for (const ContentNode& entry : node.Entries()) palette.paints[entry.Key()].Overlay(ReadPaint(entry));
}
