#pragma once

#include <optional>
#include <string>

#include "engine/ui/pointer_events.h"

class Graphic;
class RectTransform;

// The elements of the touch controller (`Input::Touch`), for a screen canvas. Each follows one finger.

/// Holds a button of the touch controller down for as long as a finger is on it.
class TouchButton : public PointerHandler {
public:
    /// As content/input/touch.yaml names it.
    std::string element;
    /// Enabled while the button is down.
    Ref<Graphic> pressedLook;

    static void Describe(TypeInfo<TouchButton>& type);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;
    void Validate() const override;

private:
    void SetFinger(std::optional<int> pointerId);

    std::optional<int> finger;
};

/// The touch controller's stick. A fixed one is always shown and tilts toward the finger. A floating one is
/// hidden until its `TouchRegion` is touched, and then has its centre there.
class TouchJoystick : public PointerHandler {
public:
    /// A child that holds everything visible, a pointer target among it.
    Ref<RectTransform> body;
    /// A child of `body`.
    Ref<RectTransform> knob;
    /// The finger's travel for a full tilt.
    float range = 64;

    static void Describe(TypeInfo<TouchJoystick>& type);
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override { LetGo(); }

    bool IsFloating() const { return floating; }
    void SetFloating(bool value);

private:
    void Tilt(Vec2 tilt);
    void LetGo();

    bool floating = false;
    std::optional<int> finger;
};

/// The area in which a floating stick comes up.
class TouchRegion : public PointerHandler {
public:
    Ref<TouchJoystick> joystick;

    static void Describe(TypeInfo<TouchRegion>& type);
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { joystick->OnDrag(event); }
    void OnPointerUp(const PointerEvent& event) override { joystick->OnPointerUp(event); }
};
