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

enum class Meeting { Unsure, Apart, Overlapping };

/// For two capsules or spheres, whether `moving` overlaps `obstacle` where it starts, or misses it wherever
/// it goes up to `distance`, by more than any rounding could undo; boxes are always unsure. Far quicker than
/// a Sweep: where they overlap a Sweep finds them touching at a distance of 0, and where they are apart it
/// finds no contact. In a crowd most pairs are one or the other.
Meeting SurelyMeets(const PlacedShape& moving, float distance, const PlacedShape& obstacle);

/// Where `moving` first touches `obstacle` on its way along the unit vector `direction`.
/// With a `distance` of 0 this asks whether they overlap.
std::optional<ShapeContact> Sweep(const PlacedShape& moving, const Vec3& direction, float distance,
                                  const PlacedShape& obstacle);
