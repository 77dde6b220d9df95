#pragma once

#include <array>

#include "engine/base/math.h"

class GameObject;

/// Takes the points of an interface object to the pixels of its canvas.
struct Placement {
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    static Placement Of(const GameObject& object);
    /// The placement of a child of the object that this one places.
    Placement Below(const GameObject& child) const;

    Vec2 Apply(Vec2 local) const { return origin + right * local.x + up * local.y; }
    /// Infinite, and so inside nothing, for an object of scale 0.
    Vec2 Undo(Vec2 point) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners(const Rect& local) const;
};

/// The rectangle of any object around its own origin: a canvas's space, a RectTransform's, or an empty one.
Rect LocalRectOf(const GameObject& object);
