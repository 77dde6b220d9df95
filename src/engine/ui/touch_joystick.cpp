/*
 * Follows one finger and reports its offset from the body's centre as two stick axes between -1
 * and 1. Press and drag both end in Tilt, which moves the knob and reports; release, disabling and
 * a change of mode end in LetGo.
 */
#include "engine/ui/touch_joystick.h"

#include "engine/ui/graphic.h"
#include "engine/ui/touch_report.h"

void TouchJoystick::Describe(TypeInfo<TouchJoystick>& type) {
    type.Fields(MEMBER(body), MEMBER(knob), MEMBER(range));
}
REGISTER_COMPONENT(TouchJoystick);

void TouchJoystick::SetFloating(bool value) {
    floating = value;
    LetGo();
}

void TouchJoystick::OnPointerDown(const PointerEvent& event) {
    if (finger || !IsRunning()) return;
    finger = event.pointerId;
    body->Object().SetActive(true);
    // The body moves before OnDrag reads the finger's position relative to it.
    if (floating) body->SetLocalPosition(RectTransform::Of(Object())->FromCanvas(event.position));
    OnDrag(event);
}

void TouchJoystick::OnDrag(const PointerEvent& event) {
    if (finger != event.pointerId) return;
    const Vec2 tilt = body->FromCanvas(event.position) / range;
    Tilt(Length(tilt) > 1 ? Normalized(tilt) : tilt);
}

void TouchJoystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId) LetGo();
}

void TouchJoystick::Tilt(Vec2 tilt) {
    knob->SetAnchoredPosition(tilt * range);
    ReportTouch("Stick X", tilt.x);
    ReportTouch("Stick Y", tilt.y);
}

void TouchJoystick::LetGo() {
    // Without this the last tilt would stay reported after release.
    if (finger) Tilt(Vec2(0));
    finger.reset();
    body->SetAnchoredPosition(Vec2(0));
    body->Object().SetActive(!floating);
}
