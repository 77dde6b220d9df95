#pragma once

#include "engine/render/renderer.h"

/// Paints its material, a decal, onto the scenery within a volume along its object's +z. Scale is ignored.
class Projector : public Renderer {
public:
    /// Half the height of a box; at 0 the volume is a pyramid of FieldOfView degrees instead.
    float Size = 0;
    float FieldOfView = 60;
    float AspectRatio = 1;
    float Near = 0.1f;
    float Far = 3;

    static void Describe(TypeInfo<Projector>& type);

    /// Takes the volume to the cube from -1 to 1.
    Mat4 WorldToVolume() const;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;
    void Validate() const override;
};
