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

/// Where `moving` first touches `obstacle` on its way along the unit vector `direction`.
/// With a `distance` of 0 this asks whether they overlap.
std::optional<ShapeContact> Sweep(const PlacedShape& moving, const Vec3& direction, float distance,
                                  const PlacedShape& obstacle);
