#pragma once

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

class Sprite;

/// `Stretch` fills the rectangle, sparing the sprite's border. `Native` keeps the sprite's own size, centred,
/// and cuts off what does not fit. `Solid` needs no sprite. Without a size a sprite is drawn whole at the
/// pivot.
NAMED_ENUM(ImageFit, Stretch, Native, Solid);

/// A tinted sprite. One that is not set or cannot be loaded draws nothing.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    ImageFit fit = ImageFit::Stretch;
    Material material;

    static void Describe(TypeInfo<Image>& type);
    void Paint(Painter& painter, const Rect& area) const override;

    void SetSprite(std::string path) { sprite = Asset<Sprite>(std::move(path)); }
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
};
