#pragma once

#include "engine/base/math.h"

/// An orthographic view onto a grid of pixels.
struct View {
    /// Its position is rounded to whole pixels, so that what stands still never shimmers.
    View(const Vec3& position, const Quat& rotation, float halfHeight, Vec2 depthRange, Vec2 pixels);
    /// One unit to a pixel, from the bottom left.
    static View Flat(Vec2 pixels);

    Vec3 ToView(const Vec3& world) const { return Vec3(worldToView * Vec4(world, 1)); }
    bool Sees(const Bounds& world) const { return world.Transformed(worldToView).Intersects(volume); }
    /// The shortest move that puts a point on a pixel's corner.
    Vec3 SnapOffset(const Vec3& world) const;
    Mat4 Projection() const;
    /// From a pixel's position and its stored depth.
    Mat4 PixelToView() const;

    Vec3 position;
    Quat rotation;
    Vec2 pixels;
    float pixelSize;
    Mat4 worldToView;
    /// What it sees, in its own space.
    Bounds volume;
};
