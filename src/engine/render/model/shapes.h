#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

/// A flat-shaded triangle or quad. Seen from outside, its corners run clockwise.
struct Face {
    std::array<glm::vec3, 4> corners{};
    int count = 0;

    /// Not normalised; zero for a face without area.
    glm::vec3 Normal() const;
};

using Shape = std::vector<Face>;

/// The primitives that models are made of. Balls are centred on the origin; the other solids stand on it.
namespace Shapes {

/// Turns (radius, height) points, listed upward, about y. A partial arc is centred on -z, a figure's back.
Shape Turn(std::span<const glm::vec2> profile, int sides, float arcDegrees, bool capped);
Shape Ball(glm::vec3 radii, int sides);
Shape Box(glm::vec3 size, float bevel);
/// A prism with its ridge along x, at `ridge` (-1 front to 1 back) across the depth.
Shape Prism(glm::vec3 size, float ridge);
/// The two slopes of a roof as slabs, open at the gables.
Shape Roof(glm::vec3 size, float thickness);
/// A tube through the points; the radii are spread evenly along it.
Shape Limb(std::span<const glm::vec3> path, std::span<const float> radii, int sides);
/// An outline in the xy plane, given depth about z = 0. The faces at both ends shrink by `bevel`.
Shape Extrude(std::vector<glm::vec2> outline, float depth, float bevel);
/// A flat ellipse on the ground whose edge wanders by up to `ragged`.
Shape Patch(glm::vec2 size, float ragged, uint32_t seed);
/// A flat strip along x whose long edges wander by up to `ragged`, except at the ends, so that strips join.
Shape Strip(glm::vec2 size, float ragged, uint32_t seed);
/// A rounded piece of ground within these (x, z) points, whose edge wanders by up to `ragged`. Its banks go
/// down by `depth`, and outward by `flare` as they do.
Shape Land(std::span<const glm::vec2> points, float ragged, float depth, float flare, uint32_t seed);
/// A flat band that curves along the (x, z) points. It is a loop if the last is the first.
Shape Track(std::span<const glm::vec2> points, float width, float ragged, uint32_t seed);
/// A flat grid on the ground, fine enough to carry waves.
Shape Sheet(glm::vec2 size, float cell);

/// Moves every corner by up to `amount`; corners that coincide stay together.
void Roughen(Shape& shape, float amount, uint32_t seed);
/// Scales and shifts the shape's top in x and z, and what lies below in proportion.
void Taper(Shape& shape, glm::vec2 topScale, glm::vec2 topShift);
void AddBackFaces(Shape& shape);
/// The lowest and highest y.
glm::vec2 HeightRange(const Shape& shape);

}  // namespace Shapes
