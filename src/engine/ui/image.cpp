/*
 * Paints an image as a flat quad, as a sprite stretched around its border, or as a sprite at its
 * own size, and reports the look that an image with a material needs. Both go by the same test for
 * a blank material, which means no material of its own.
 */
#include "engine/ui/image.h"

#include "engine/render/looks.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace {

// Drawn with the rest of its canvas; a template not yet under one most likely goes into the picture.
const LookSource imageLooks([](const Component& component, std::vector<Look>& looks) {
    const auto* image = dynamic_cast<const Image*>(&component);
    if (!image || image->material.IsBlank()) return;
    const Ref<Canvas> canvas = image->Object().GetComponentInParent<Canvas>();
    const bool onScreen = canvas && canvas->space == CanvasSpace::Screen;
    looks.push_back({onScreen ? Pass::Screen : Pass::Picture, Geometry::Quads, image->material});
});

}  // namespace

void Image::Describe(TypeInfo<Image>& type) {
    type.Inherits<Graphic>();
    type.Fields(MEMBER(sprite), MEMBER(fit), MEMBER(material));
}
REGISTER_COMPONENT(Image);

void Image::Paint(Painter& painter, const Rect& area) const {
    const Material* look = material.IsBlank() ? nullptr : &material;
    if (fit == ImageFit::Solid) return painter.Quad(area, DrawList::WHOLE, color, nullptr, look);

    const Sprite* picture = sprite.Get();
    if (!picture) return;
    // An area without size has nothing to stretch over, so even `Stretch` goes on to the sprite's
    // own size below.
    const bool unsized = area.Size() == Vec2();
    if (fit == ImageFit::Stretch && !unsized) return painter.Frame(*picture, area, color, look);

    const Vec2 size = picture->Size();
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    const Vec2 pivot = unsized && rect ? rect->Pivot() : Vec2(0.5f);
    // Rounded down to keep whole pixels from the area's corner: a sprite 33 wide in an area of 100
    // starts at 33, not 33.5.
    const Vec2 corner = area.min + glm::floor((area.Size() - size) * pivot);
    Rect shown{corner, corner + size};
    if (!unsized) shown = {glm::max(shown.min, area.min), glm::min(shown.max, area.max)};
    // The texture is cut along with the quad. A sprite 32 wide in an area of 20 starts at -6, so
    // it shows 6/32 to 26/32 of its width.
    painter.Quad(shown, {(shown.min - corner) / size, (shown.max - corner) / size}, color,
                 picture->texture.get(), look);
}

void Image::SetNativeSize() {
    if (const Sprite* picture = sprite.Get()) Transform().SetSize(picture->Size());
}
