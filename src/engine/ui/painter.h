#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/placement.h"

class Sprite;

/// Draws for one graphic, in its own coordinates. Whatever stands upright lands on whole pixels.
class Painter {
public:
    Painter(DrawList& list, const Placement& placement);

    void Quad(const Rect& rect, const Rect& uv, const Color& color, const Texture* texture = nullptr,
              const Material* material = nullptr);
    /// Stretches the sprite over `rect`, sparing its border.
    void Frame(const Sprite& sprite, const Rect& rect, const Color& color,
               const Material* material = nullptr);

private:
    DrawList& list;
    Placement placement;
    bool upright;
};
