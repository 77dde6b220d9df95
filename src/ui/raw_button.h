/*
 * Turns pointer events into messages whose names are plain data. Each handler picks the name that
 * belongs to its event and hands it to Relay, which sends it to objToReceiveEvent together with
 * the button and the event. A receiver therefore needs no pointer code of its own.
 */
#pragma once

#include <string>

#include "engine/ui/pointer_events.h"

class RawButton;

/// The argument of a `RawButton`'s messages.
struct RawButtonEvent {
    // The sender, so that one receiver can serve several buttons and tell them apart by buttonID
    // or buttonNumber.
    Ref<RawButton> button;
    PointerEvent data;
};

/// Passes the pointer events of an element of a screen canvas on as named messages.
class RawButton : public PointerHandler {
public:
    // While this is unset, the button swallows its events.
    Ref<GameObject> objToReceiveEvent;
    // An empty name sends nothing.
    std::string EventOnEnter;
    std::string EventOnLeave;
    std::string EventOnClick;
    std::string EventOnUp;
    std::string EventOnDown;
    std::string EventOnScroll;
    std::string EventOnDrag;
    std::string EventOnBeginDrag;
    std::string EventOnEndDrag;
    std::string buttonID;
    int buttonNumber = 0;

    static void Describe(TypeInfo<RawButton>& type);

    void OnPointerEnter(const PointerEvent& event) override { Relay(EventOnEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Relay(EventOnLeave, event); }
    void OnPointerUp(const PointerEvent& event) override { Relay(EventOnUp, event); }
    void OnPointerDown(const PointerEvent& event) override { Relay(EventOnDown, event); }
    void OnPointerClick(const PointerEvent& event) override { Relay(EventOnClick, event); }
    void OnScroll(const PointerEvent& event) override { Relay(EventOnScroll, event); }
    void OnBeginDrag(const PointerEvent& event) override { Relay(EventOnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Relay(EventOnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Relay(EventOnEndDrag, event); }

private:
    void Relay(const std::string& message, const PointerEvent& event);
};
