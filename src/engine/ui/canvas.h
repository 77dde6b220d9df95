#pragma once

#include "engine/scene/component.h"

class DrawList;
class Graphic;

/// `Picture` is the low-resolution picture that the world is drawn into. `Screen` is the window, in its own
/// pixels, over everything else; only there do pointers hit anything.
NAMED_ENUM(CanvasSpace, Picture, Screen);

/// The root of a piece of interface. It covers its space whatever its own pose, and draws the graphics
/// below it in hierarchy order.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Picture;
    /// A canvas is drawn over those with a lower order.
    int order = 0;

    static void Describe(TypeInfo<Canvas>& type);
    void OnEnable() override;
    void OnFrame() override;

    Vec2 Size() const;
    static void DrawAll(CanvasSpace space, DrawList& list);
    /// The topmost pointer target at a point of the window.
    static Ref<Graphic> TargetAt(Vec2 point);

private:
    /// The running canvases of a space, bottom first.
    static std::vector<Ref<Canvas>> Stack(CanvasSpace space);

    Vec2 settledSize;
};
