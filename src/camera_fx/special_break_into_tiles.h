#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

/// Replaces its sprite by children "Tile_0", "Tile_1"... that an animation can then scatter.
class Special_BreakIntoTiles : public Component {
public:
    int dimX = 8;
    int dimY = 8;
    /// Row by row from the top.
    std::vector<Asset<Sprite>> tileSprites;

    static void Describe(TypeInfo<Special_BreakIntoTiles>& type);

    void OnStart() override;
    void Validate() const override;
};
