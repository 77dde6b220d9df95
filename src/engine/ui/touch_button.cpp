/*
 * Turns touches on a button into a held element of the touch controller. The first finger owns the
 * button until it lifts, and press, release and disabling all go through SetFinger, which keeps
 * owner, reported value and look in step.
 */
#include "engine/ui/touch_button.h"

#include "engine/ui/graphic.h"
#include "engine/ui/touch_report.h"

void TouchButton::Describe(TypeInfo<TouchButton>& type) {
    type.Fields(MEMBER(element), MEMBER(pressedLook));
}
REGISTER_COMPONENT(TouchButton);

void TouchButton::OnPointerDown(const PointerEvent& event) {
    if (!finger) SetFinger(event.pointerId);
}

void TouchButton::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId) SetFinger(std::nullopt);
}

void TouchButton::OnDisable() {
    // Otherwise disabling mid-press could leave the element at 1.
    if (finger) SetFinger(std::nullopt);
}

void TouchButton::Validate() const {
    if (!Elements::Find(ControllerType::Custom, element)) {
        Complain(fmt::format("the touch controller has no '{}'", element));
    }
}

void TouchButton::SetFinger(std::optional<int> pointerId) {
    finger = pointerId;
    ReportTouch(element, finger ? 1 : 0);
    if (pressedLook) pressedLook->SetEnabled(finger.has_value());
}
