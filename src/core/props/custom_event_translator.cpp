/*
 * Forwards an event's number to the level unchanged, under the same message name, and keeps no
 * state.
 */
#include "core/props/custom_event_translator.h"

#include "core/level_events.h"

void CustomEventTranslator::Describe(TypeInfo<CustomEventTranslator>& type) {
    type.Handlers(MEMBER(CustomEvent));
}
REGISTER_COMPONENT(CustomEventTranslator);

void CustomEventTranslator::CustomEvent(int i) {
    SendToLevel("CustomEvent", i);
}
