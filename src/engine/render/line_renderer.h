#pragma once

#include <vector>

#include "engine/render/renderer.h"

/// A ribbon through points, facing the camera and never thinner than a pixel.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> Points;
    /// Off: the points are in the object's space.
    bool WorldSpace = true;
    float StartWidth = 0.04f;
    float EndWidth = 0.04f;
    Color StartColor;
    Color EndColor;
    /// Draws the sweep of a blade: a curve through the points, sharp at its start, and thin while it is
    /// short.
    bool Crescent = false;

    static void Describe(TypeInfo<LineRenderer>& type);

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;

private:
    Vec3 WorldPoint(size_t index) const;
    /// Fills `path` with what is drawn, in the world.
    void Trace(std::vector<Vec3>& path) const;
};
