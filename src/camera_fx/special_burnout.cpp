/*
 * Waits out the delay, then lowers the x of "_BurnoutParams" from 1 to 0 and destroys the object.
 */
#include "camera_fx/special_burnout.h"

#include "camera_fx/material_channel.h"
#include "camera_fx/progress.h"

namespace {

// Shown through the whole delay, and above the 1 from which burning counts down.
constexpr float UNTOUCHED = 2;

}  // namespace

void Special_Burnout::Describe(TypeInfo<Special_Burnout>& type) {
    type.Fields(MEMBER(time), MEMBER(delay));
}
REGISTER_COMPONENT(Special_Burnout);

void Special_Burnout::OnCreate() {
    Show(UNTOUCHED);
}

void Special_Burnout::OnStep() {
    delay -= Clock::STEP;
    if (delay > 0) return;
    timer += Clock::STEP;
    // With a time of 3, half is left after 1.5 seconds of burning.
    Show(1 - Progress(timer, time));
    if (timer >= time) World::Destroy(&Object());
}

void Special_Burnout::Show(float left) {
    SetChannel(*GetComponent<Renderer>(), "_BurnoutParams", 0, left);
}
