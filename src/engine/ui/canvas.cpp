/*
 * Draws the interface and finds what lies under a pointer. Enabled canvases register in one shared
 * list, from which Stack picks the running ones of a space in drawing order. DrawAll, called by
 * the two overlay hooks, and TargetAt then go through the same graphics in the same order, so the
 * graphic painted last is also the one that is hit.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace {

// Canvases that were disabled stay listed, and Stack filters them out; entries of destroyed ones
// are purged when some canvas is next enabled.
std::vector<Ref<Canvas>> knownCanvases;

/// Visits the enabled graphics of a canvas, bottom first. A canvas inside it is left to its own turn.
template <class Visit>
void VisitGraphics(const GameObject& object, const Placement& placement, const Visit& visit) {
    for (Component* component : object.Components()) {
        Graphic* graphic = component->Enabled() ? dynamic_cast<Graphic*>(component) : nullptr;
        if (graphic) visit(*graphic, placement);
    }
    for (GameObject* child : object.ChildView()) {
        if (!child->ActiveSelf() || child->IsDoomed() || child->GetComponent<Canvas>()) continue;
        VisitGraphics(*child, placement.Below(*child), visit);
    }
}

const OverlayHook pictureHook(OverlayStage::Picture,
                              [](DrawList& list) { Canvas::DrawAll(CanvasSpace::Picture, list); });
const OverlayHook screenHook(OverlayStage::Screen,
                             [](DrawList& list) { Canvas::DrawAll(CanvasSpace::Screen, list); });

}  // namespace

void Canvas::Describe(TypeInfo<Canvas>& type) {
    type.Fields(MEMBER(space), MEMBER(order));
}
REGISTER_COMPONENT(Canvas);

void Canvas::OnEnable() {
    // Removing its own entry first avoids a duplicate, which would draw the canvas twice, and
    // moves a canvas enabled again to the end.
    std::erase_if(knownCanvases, [this](const Ref<Canvas>& other) { return !other || other == this; });
    knownCanvases.push_back(this);
}

void Canvas::OnFrame() {
    // Children are settled anew only when the size has changed, for instance when the window was
    // resized.
    if (settledSize == Size()) return;
    settledSize = Size();
    for (GameObject* child : Object().ChildView()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) rect->Settle();
    }
}

Vec2 Canvas::Size() const {
    return space == CanvasSpace::Picture ? Picture::SIZE : Screen::Size();
}

std::vector<Ref<Canvas>> Canvas::Stack(CanvasSpace space) {
    std::vector<Ref<Canvas>> stack;
    for (const Ref<Canvas>& canvas : knownCanvases) {
        if (canvas && canvas->IsRunning() && canvas->space == space) stack.push_back(canvas);
    }
    // The sort is stable, so among equal orders the canvas enabled last is on top: A, B and C with
    // orders 0, 5 and 0 are drawn as A, C, B.
    std::ranges::stable_sort(stack, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return stack;
}

void Canvas::DrawAll(CanvasSpace space, DrawList& list) {
    for (const Ref<Canvas>& canvas : Stack(space)) {
        // The empty placement stands for the canvas itself, so its own pose has no effect on what
        // is below it.
        VisitGraphics(canvas->Object(), {}, [&](const Graphic& graphic, const Placement& placement) {
            if (graphic.color.a <= 0) return;
            Painter painter(list, placement);
            Guarded(graphic.Type().name, "Paint",
                    [&] { graphic.Paint(painter, LocalRectOf(graphic.Object())); });
        });
    }
}

Ref<Graphic> Canvas::TargetAt(Vec2 point) {
    Ref<Graphic> topmost;
    for (const Ref<Canvas>& canvas : Stack(CanvasSpace::Screen)) {
        VisitGraphics(canvas->Object(), {}, [&](Graphic& graphic, const Placement& placement) {
            // Undo brings the window point into the graphic's own coordinates. Later hits replace
            // earlier ones, so the search cannot stop at the first. Colour is not tested: a fully
            // transparent graphic still takes pointers.
            if (graphic.pointerTarget && LocalRectOf(graphic.Object()).Contains(placement.Undo(point))) {
                topmost = &graphic;
            }
        });
    }
    return topmost;
}
