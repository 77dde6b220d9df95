#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// A sprite in the world, in its object's xy plane.
class SpriteRenderer : public Renderer {
public:
    Asset<::Sprite> Sprite;
    Color Tint;
    bool FlipX = false;
    /// Faces the camera whatever its object's rotation, keeping only the roll.
    bool Billboard = false;
    /// Takes on the colour of the scene's light.
    bool Lit = false;
    /// When there are any, they are shown in a loop in place of Sprite.
    std::vector<Asset<::Sprite>> Frames;
    float FramesPerSecond = 8;

    static void Describe(TypeInfo<SpriteRenderer>& type);

    /// In units, before the object's scale.
    Vec2 Size() const;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;

private:
    const ::Sprite* Shown() const;
    std::array<Vec3, 4> Corners() const;
};
