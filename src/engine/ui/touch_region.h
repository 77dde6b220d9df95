#pragma once

#include "engine/ui/touch_joystick.h"

/// The area in which a floating stick comes up.
class TouchRegion : public PointerHandler {
public:
    Ref<TouchJoystick> joystick;

    static void Describe(TypeInfo<TouchRegion>& type);
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { joystick->OnDrag(event); }
    void OnPointerUp(const PointerEvent& event) override { joystick->OnPointerUp(event); }
};
