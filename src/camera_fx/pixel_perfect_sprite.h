#pragma once

#include "engine/scene/component.h"

/// Sizes a sprite of the world map so that its texels are the picture's pixels, and aligns it to the map
/// camera's grid at that camera's first move.
class PixelPerfectSprite : public Component {
public:
    /// Pixels to a texel.
    float scale = 1;
    /// A negative x mirrors the sprite.
    Vec2 mult{1};
    // In texels; the sprite's own size unless above 0.
    int explicitWidth = -1;
    int explicitHeight = -1;

    static void Describe(TypeInfo<PixelPerfectSprite>& type);

    void OnStart() override;

private:
    void OnSnapped(Vec2 ipos);

    float pixSize = 0;
};
