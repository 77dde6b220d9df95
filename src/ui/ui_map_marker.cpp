/*
 * Switches a marker between two states, by position for an arrow and by size otherwise, timed by
 * the real clock.
 */
#include "ui/ui_map_marker.h"

#include "engine/ui/rect_transform.h"

namespace {

constexpr float BOB_SECONDS = 1;
constexpr float PULSE_SECONDS = 1.5f;
constexpr Vec2 LARGE{7, 7};
constexpr Vec2 SMALL{5, 5};

}  // namespace

void UIMapMarker::Describe(TypeInfo<UIMapMarker>& type) {
    type.Fields(MEMBER(step), MEMBER(timer), MEMBER(arrow));
}
REGISTER_COMPONENT(UIMapMarker);

void UIMapMarker::OnFrame() {
    timer += Clock::RealDelta();
    // OVERDUE is longer than both periods, so a fresh or reset marker changes at once.
    if (timer <= (arrow ? BOB_SECONDS : PULSE_SECONDS)) return;
    RectTransform& rect = *RectTransform::Of(Object());
    if (arrow) {
        // The two moves cancel out, so the arrow doesn't drift.
        rect.SetAnchoredY(rect.AnchoredPosition().y + (step == 0 ? -1.f : 1.f));
    } else {
        rect.SetSize(step == 0 ? LARGE : SMALL);
    }
    step = 1 - step;
    timer = 0;
}
