#pragma once

#include <array>

/// The numbers that a pose gives for one control or property; those left out are 0.
using PoseValue = std::array<float, 8>;

/// What the numbers of a hand or a foot mean.
namespace LimbValue {
enum : size_t { Ahead, Up, Tilt, Out, Swing, Roll, HoldAt, HoldWeight };
}
