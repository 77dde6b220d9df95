/*
 * Copies the positions of a list of objects into a LineRenderer, once at the start or on each
 * step.
 */
#include "camera_fx/custom_trail_controller.h"

#include "engine/render/line_renderer.h"

void CustomTrailController::Describe(TypeInfo<CustomTrailController>& type) {
    type.Fields(MEMBER(points), MEMBER(IsStatic));
}
REGISTER_COMPONENT(CustomTrailController);

void CustomTrailController::OnStart() {
    myLineRenderer = GetComponent<LineRenderer>();
    Redraw();
}

void CustomTrailController::OnStep() {
    if (!IsStatic) Redraw();
}

// Rebuilt from nothing; an empty entry is skipped, so its neighbours are joined directly.
void CustomTrailController::Redraw() {
    myLineRenderer->Points.clear();
    for (const Ref<GameObject>& point : points) {
        if (point) myLineRenderer->Points.push_back(point->Position());
    }
}
