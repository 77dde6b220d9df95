/*
 * Starts a fresh countdown at each activation, by a routine or, with manualTimer, by counting
 * steps, and both end in Remove.
 */
#include "camera_fx/special_delete_after_delay.h"

void Special_DeleteAfterDelay::Describe(TypeInfo<Special_DeleteAfterDelay>& type) {
    type.Fields(MEMBER(time), MEMBER(justhide), MEMBER(manualTimer));
}
REGISTER_COMPONENT(Special_DeleteAfterDelay);

void Special_DeleteAfterDelay::OnEnable() {
    // A hidden object may be shown again, and without this it would keep its old count.
    tmr = 0;
    if (!manualTimer) StartRoutine(RemoveLater());
}

void Special_DeleteAfterDelay::OnStep() {
    if (!manualTimer) return;
    tmr += Clock::STEP;
    if (tmr > time) Remove();
}

Routine Special_DeleteAfterDelay::RemoveLater() {
    co_await WaitSeconds(time);
    Remove();
}

void Special_DeleteAfterDelay::Remove() {
    if (justhide)
        Object().SetActive(false);
    else
        World::Destroy(&Object());
}
