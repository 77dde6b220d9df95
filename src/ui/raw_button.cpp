/*
 * Describes the button's fields to the engine and sends its messages, each to the one receiver set
 * in objToReceiveEvent.
 */
#include "ui/raw_button.h"

void RawButton::Describe(TypeInfo<RawButton>& type) {
    type.Fields(MEMBER(objToReceiveEvent), MEMBER(EventOnEnter), MEMBER(EventOnLeave), MEMBER(EventOnClick),
                MEMBER(EventOnUp), MEMBER(EventOnDown), MEMBER(EventOnScroll), MEMBER(EventOnDrag),
                MEMBER(EventOnBeginDrag), MEMBER(EventOnEndDrag), MEMBER(buttonID), MEMBER(buttonNumber));
}
REGISTER_COMPONENT(RawButton);

// Drops the event when there is no receiver or no message name, so a button may leave either
// unset.
void RawButton::Relay(const std::string& message, const PointerEvent& event) {
    if (objToReceiveEvent && !message.empty()) objToReceiveEvent->Send(message, RawButtonEvent{this, event});
}
