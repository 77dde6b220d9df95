#pragma once

#include <memory>

#include "engine/ui/graphic.h"

class Material;
class Sprite;

/// `Stretch` fills the rectangle, sparing the sprite's border. `Native` keeps the sprite's own size, centred,
/// and cuts off what does not fit; an empty rectangle cuts nothing. `Solid` needs no sprite.
NAMED_ENUM(ImageFit, Stretch, Native, Solid);

/// A tinted sprite. One that is not set or cannot be loaded draws nothing.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    ImageFit fit = ImageFit::Stretch;
    Asset<Material> material;

    static void Describe(TypeInfo<Image>& type);
    void Paint(Painter& painter, const Rect& area) const override;

    void SetSprite(std::string path) { sprite = Asset<Sprite>(std::move(path)); }
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    /// This image's own copy of `material`, made on first use.
    Material& OwnMaterial();

private:
    std::shared_ptr<Material> ownMaterial;
};
