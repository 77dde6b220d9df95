#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/math.h"

class ContentNode;

/// What a named colour stands for. Whatever it leaves open comes from the palette underneath.
struct Paint {
    /// Another paint that this one starts from.
    std::string alias;
    std::optional<Color> color;
    std::optional<std::string> pattern;
    std::optional<float> glow;

    void Overlay(const Paint& top);
};

/// Named paints. Content writes a map, the name of a file in content/palettes, or a list of those.
struct Palette {
    std::map<std::string, Paint, std::less<>> paints;

    void Overlay(const Palette& top);
    /// A "#rrggbb" colour or a name, here or in content/palettes/common; fails on an unknown one.
    Paint Resolve(const ContentNode& node) const;
    /// `user` is blamed for an unknown name.
    Paint Named(const std::string& name, const ContentNode& user) const;
    /// Equal for equal palettes.
    std::string Signature() const;
};

/// Adds to the paints that are already there.
void Read(const ContentNode& node, Palette& palette);
