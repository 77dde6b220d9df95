/*
 * Derives the wheel's angle afresh from its distance to the starting x, so no error adds up: with
 * Q at 90, two units give 180 degrees, and going back unwinds them.
 */
#include "camera_fx/auto_scrolling_wheels.h"

void AutoScrollingWheels::Describe(TypeInfo<AutoScrollingWheels>& type) {
    type.Fields(MEMBER(Q));
}
REGISTER_COMPONENT(AutoScrollingWheels);

void AutoScrollingWheels::OnStart() {
    initialX = Object().Position().x;
    angles = Object().LocalEulerAngles();
}

void AutoScrollingWheels::OnStep() {
    angles.y = (Object().Position().x - initialX) * Q;
    Object().SetLocalEulerAngles(angles);
}
