/*
 * Feeds the touch controller from on-screen buttons and a joystick. Each control remembers the
 * finger that claimed it and ignores the others, and letting go reports zero. A region passes its
 * touches to a floating joystick, which then moves its body under the finger.
 */
#include "engine/ui/touch_controls.h"

#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace {

// An unknown name is skipped silently here; TouchButton::Validate is what complains about one.
void Report(std::string_view element, float value) {
    if (const ElementInfo* info = Elements::Find(ControllerType::Custom, element)) {
        Input::Touch().Report(info->index, value);
    }
}

}  // namespace

void TouchButton::Describe(TypeInfo<TouchButton>& type) {
    type.Fields(MEMBER(element), MEMBER(pressedLook));
}
REGISTER_COMPONENT(TouchButton);

void TouchButton::OnPointerDown(const PointerEvent& event) {
    if (!finger) SetFinger(event.pointerId);
}

void TouchButton::OnPointerUp(const PointerEvent& event) {
    // An empty `finger` equals no id, so a stray release does nothing.
    if (finger == event.pointerId) SetFinger(std::nullopt);
}

void TouchButton::OnDisable() {
    if (finger) SetFinger(std::nullopt);
}

void TouchButton::Validate() const {
    if (!Elements::Find(ControllerType::Custom, element)) {
        Complain(fmt::format("the touch controller has no '{}'", element));
    }
}

void TouchButton::SetFinger(std::optional<int> pointerId) {
    finger = pointerId;
    Report(element, finger ? 1 : 0);
    if (pressedLook) pressedLook->SetEnabled(finger.has_value());
}

void TouchJoystick::Describe(TypeInfo<TouchJoystick>& type) {
    type.Fields(MEMBER(body), MEMBER(knob), MEMBER(range));
}
REGISTER_COMPONENT(TouchJoystick);

void TouchJoystick::SetFloating(bool value) {
    floating = value;
    // Releases any held finger, then recentres the body and shows or hides it for the new mode.
    LetGo();
}

void TouchJoystick::OnPointerDown(const PointerEvent& event) {
    if (finger || !IsRunning()) return;
    finger = event.pointerId;
    body->Object().SetActive(true);
    // Must precede OnDrag, which measures from the body: a floating stick thus starts without
    // tilt, a fixed one tilts at once.
    if (floating) body->SetLocalPosition(RectTransform::Of(Object())->FromCanvas(event.position));
    OnDrag(event);
}

void TouchJoystick::OnDrag(const PointerEvent& event) {
    if (finger != event.pointerId) return;
    const Vec2 tilt = body->FromCanvas(event.position) / range;
    // Limits the length, not each axis. With a range of 64, a finger 96 to the right gives 1.5,
    // cut to 1.
    Tilt(Length(tilt) > 1 ? Normalized(tilt) : tilt);
}

void TouchJoystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.pointerId) LetGo();
}

void TouchJoystick::Tilt(Vec2 tilt) {
    knob->SetAnchoredPosition(tilt * range);
    Report("Stick X", tilt.x);
    Report("Stick Y", tilt.y);
}

void TouchJoystick::LetGo() {
    // Reports zero only if a finger was held, so this has to come before the reset.
    if (finger) Tilt(Vec2(0));
    finger.reset();
    body->SetAnchoredPosition(Vec2(0));
    body->Object().SetActive(!floating);
}

void TouchRegion::Describe(TypeInfo<TouchRegion>& type) {
    type.Fields(MEMBER(joystick));
}
REGISTER_COMPONENT(TouchRegion);

void TouchRegion::OnPointerDown(const PointerEvent& event) {
    // For a fixed stick the region claims no finger, and the joystick's own id check drops the
    // drags that follow.
    if (joystick->IsFloating()) joystick->OnPointerDown(event);
}
