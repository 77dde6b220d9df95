#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/math.h"

class ContentNode;

/// What a named colour stands for. Whatever it leaves open comes from the palette underneath.
struct Paint {
    std::optional<Color> color;
    std::optional<std::string> pattern;
    std::optional<float> glow;

    void Overlay(const Paint& top);
};

/// Named paints. Content writes a map, the name of a file in content/palettes, or a list of those.
struct Palette {
    std::map<std::string, Paint, std::less<>> paints;

    /// content/palettes/common, which lies underneath every model's and sprite's own.
    static const Palette& Common();

    void Overlay(const Palette& top);
    /// A "#rrggbb" colour or a name; fails on an unknown one.
    Paint Resolve(const ContentNode& node) const;
    /// Equal for equal palettes.
    std::string Signature() const;
};

/// Adds to the paints that are already there.
void Read(const ContentNode& node, Palette& palette);
