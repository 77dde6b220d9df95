/*
 * Starts a joystick from touches anywhere in an area, but only while it floats.
 */
#include "engine/ui/touch_region.h"

void TouchRegion::Describe(TypeInfo<TouchRegion>& type) {
    type.Fields(MEMBER(joystick));
}
REGISTER_COMPONENT(TouchRegion);

void TouchRegion::OnPointerDown(const PointerEvent& event) {
    if (joystick->IsFloating()) joystick->OnPointerDown(event);
}
