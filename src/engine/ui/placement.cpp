/*
 * Works out where interface objects lie on their canvas by chaining placements from the canvas
 * down, and gives the rectangle that each object spans around its origin.
 */
#include "engine/ui/placement.h"

#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

// Climbs to the nearest canvas, whose own placement is the identity, then applies each child on
// the way back. Without a canvas the chain starts above the topmost object.
Placement Placement::Of(const GameObject& object) {
    if (object.GetComponent<Canvas>()) return {};
    const Ref<GameObject> parent = object.Parent();
    return (parent ? Of(*parent) : Placement()).Below(object);
}

Placement Placement::Below(const GameObject& child) const {
    const Ref<RectTransform> rect = child.GetComponent<RectTransform>();
    const Quat turn = child.LocalRotation();
    const Vec3 scale = child.LocalScale();
    const auto direction = [&](const Vec3& local) { return right * local.x + up * local.y; };
    // Asks the RectTransform first, since the object's own position may not be settled yet.
    return {Apply(rect ? rect->LocalPosition() : Vec2(child.LocalPosition())),
            direction(turn * Axis::Right * scale.x), direction(turn * Axis::Up * scale.y)};
}

// Inverts the two axes by their determinant. With origin (10, 10) and both axes doubled, (14, 16)
// gives (4 * 2, 2 * 6) / 4 = (2, 3).
Vec2 Placement::Undo(Vec2 point) const {
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return Vec2(std::numeric_limits<float>::infinity());
    const Vec2 offset = point - origin;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

std::array<Vec2, 4> Placement::Corners(const Rect& local) const {
    return {Apply(local.min), Apply({local.min.x, local.max.y}), Apply(local.max),
            Apply({local.max.x, local.min.y})};
}

Rect LocalRectOf(const GameObject& object) {
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) return {{0, 0}, canvas->Size()};
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) return {};
    const Vec2 size = rect->Size();
    // A size of 100 by 40 with pivot (0.5, 0) spans (-50, 0) to (50, 40).
    const Vec2 min = -size * rect->Pivot();
    return {min, min + size};
}
