/*
 * Hands a mirror's pointer events on to the button it mirrors, as long as that button exists and
 * the mirror itself is not doomed; otherwise the event is dropped.
 */
#include "players/debug_test_button.h"

void DebugTestButton::Describe(TypeInfo<DebugTestButton>& type) {
    type.Fields(MEMBER(parentButton));
}
REGISTER_COMPONENT(DebugTestButton);

void DebugTestButton::OnPointerEnter(const PointerEvent& event) {
    if (IsCurrent()) parentButton->OnPointerEnter(event);
}

void DebugTestButton::OnPointerExit(const PointerEvent& event) {
    if (IsCurrent()) parentButton->OnPointerLeave(event);
}

void DebugTestButton::Relay(std::string ZubButton::*message, const PointerEvent& event) {
    if (IsCurrent()) parentButton->Relay((*parentButton).*message, event);
}
