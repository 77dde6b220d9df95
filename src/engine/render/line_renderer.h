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

    static void Describe(TypeInfo<LineRenderer>& type);

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;

private:
    Vec3 WorldPoint(size_t index) const;
};
