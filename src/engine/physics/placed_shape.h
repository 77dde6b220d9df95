#pragma once

#include <optional>

#include "engine/physics/collider.h"

/// A collider's or a query's shape where it stands in the world.
struct PlacedShape {
    Collider::Shape shape;
    Vec3 center;
    Quat rotation;

    Bounds WorldBounds() const;
};

struct ShapeContact {
    /// How far the moving shape has come.
    float distance = 0;
    Vec3 point;
    /// Points from the obstacle towards the moving shape.
    Vec3 normal;
};

/// Whether two capsules or spheres overlap by more than any rounding could undo; false for boxes. Far
/// quicker than a Sweep, and wherever it holds a Sweep finds them touching at a distance of 0.
bool SurelyOverlap(const PlacedShape& a, const PlacedShape& b);

/// Where `moving` first touches `obstacle` on its way along the unit vector `direction`.
/// With a `distance` of 0 this asks whether they overlap.
std::optional<ShapeContact> Sweep(const PlacedShape& moving, const Vec3& direction, float distance,
                                  const PlacedShape& obstacle);
