/*
 * Lays a grid of child sprites over the area of its own sprite at start and hides the original.
 * Each cell's index picks both its name and its sprite.
 */
#include "camera_fx/special_break_into_tiles.h"

#include "engine/render/sprite_renderer.h"

void Special_BreakIntoTiles::Describe(TypeInfo<Special_BreakIntoTiles>& type) {
    type.Fields(MEMBER(dimX), MEMBER(dimY), MEMBER(tileSprites));
}
REGISTER_COMPONENT(Special_BreakIntoTiles);

void Special_BreakIntoTiles::OnStart() {
    const auto whole = GetComponent<SpriteRenderer>();
    const Vec2 size = whole->Size();
    const Vec2 tileSize = size / Vec2(dimX, dimY);
    // Only the renderer goes off, since deactivating the object would hide the tiles too.
    whole->SetEnabled(false);
    for (int column = 0; column < dimX; ++column) {
        for (int row = 0; row < dimY; ++row) {
            const int index = column + dimX * row;
            const auto tile = World::CreateObject(fmt::format("Tile_{}", index), &Object());
            // Rows count from the top while y grows upwards, hence the flip. The half moves to the
            // cell's centre: 8 by 8 tiles over a size of 8 put Tile_0 at (-3.5, 3.5).
            tile->SetLocalPosition(Vec3(tileSize * (Vec2(column, dimY - 1 - row) + 0.5f) - size / 2.f, 0));
            tile->AddComponent<SpriteRenderer>()->Sprite = tileSprites.at(index);
        }
    }
}

void Special_BreakIntoTiles::Validate() const {
    if (std::ssize(tileSprites) != dimX * dimY) Complain("needs dimX times dimY tileSprites");
}
