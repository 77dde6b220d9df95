/*
 * Counts `timeout` itself down in simulation steps and destroys the object below zero.
 */
#include "camera_fx/timeout.h"

void Timeout::Describe(TypeInfo<Timeout>& type) {
    type.Fields(MEMBER(timeout));
}
REGISTER_COMPONENT(Timeout);

void Timeout::OnStep() {
    timeout -= Clock::STEP;
    if (timeout < 0) World::Destroy(&Object());
}
