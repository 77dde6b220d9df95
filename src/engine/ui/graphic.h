#pragma once

#include "engine/ui/rect_transform.h"

class Painter;

/// Something that a canvas draws in its object's rectangle, while it is enabled.
class Graphic : public Component {
public:
    Color color;
    /// Pointers stop here, even where nothing shows, and go to the nearest PointerHandler at or above it.
    bool pointerTarget = false;

    static void Describe(TypeInfo<Graphic>& type);

    RectTransform& Transform() const { return *RectTransform::Of(Object()); }
    virtual void Paint(Painter& painter, const Rect& area) const = 0;
};
