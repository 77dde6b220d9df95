#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// A set of layers, one bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask(0);

/// The layers named in content/layers.yaml. Layer 0 is "Default".
namespace Layers {
inline constexpr int MAX_COUNT = 32;

/// Throws std::out_of_range for an unknown name.
int Index(std::string_view name);
std::string_view NameOf(int layer);
LayerMask Mask(std::initializer_list<std::string_view> names);
/// The layers whose colliders and triggers meet those on `layer`.
LayerMask MetBy(int layer);
}  // namespace Layers
