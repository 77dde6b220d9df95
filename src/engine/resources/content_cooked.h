#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/content_node.h"

/// The parsed tree of a content file in a compact binary form, which loads far quicker than the YAML parses.
/// The build cooks every content file (tools/cook); a cooked file names the bytes it was made from, so one
/// that no longer fits its YAML is simply not used.
namespace CookedContent {

/// Where the cooked form of a content file ("scenes/Yard.yaml") lies, relative to the cooked folder.
std::string PathOf(std::string_view file);

/// What a cooked file keeps of the bytes of its YAML and of its own nodes, to know them again.
uint64_t FingerprintOf(std::string_view bytes);

/// Throws a ContentError when the YAML is broken.
std::string Cook(const std::string& yaml, Name file);
/// Whether `cooked` is of this version and was made from exactly these YAML bytes; its tree is not checked.
bool MadeFrom(std::string_view cooked, std::string_view yaml);
/// The tree, when `cooked` was made from exactly these YAML bytes and is whole; nothing otherwise.
std::optional<ContentNode> Read(std::string_view cooked, std::string_view yaml, Name file);

}  // namespace CookedContent
