#pragma once

#include "players/zub_button.h"

/// Sits on a `ZubButton`'s mirror and hands the pointer events back to it.
class DebugTestButton : public PointerHandler {
public:
    Ref<ZubButton> parentButton;

    static void Describe(TypeInfo<DebugTestButton>& type);

    bool HearsEveryButton() const override { return parentButton && parentButton->everyMouseButton; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { Relay(&ZubButton::EventOnUp, event); }
    void OnPointerDown(const PointerEvent& event) override { Relay(&ZubButton::EventOnDown, event); }
    void OnPointerClick(const PointerEvent& event) override { Relay(&ZubButton::EventOnClick, event); }
    void OnScroll(const PointerEvent& event) override { Relay(&ZubButton::EventOnScroll, event); }
    void OnBeginDrag(const PointerEvent& event) override { Relay(&ZubButton::EventOnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Relay(&ZubButton::EventOnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Relay(&ZubButton::EventOnEndDrag, event); }

private:
    /// A mirror outlasts its button by a moment, in which it must stay silent.
    bool IsCurrent() const { return parentButton && !Object().IsDoomed(); }
    void Relay(std::string ZubButton::*message, const PointerEvent& event);
};
