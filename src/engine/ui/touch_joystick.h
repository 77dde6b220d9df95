#pragma once

#include <optional>
#include "engine/ui/pointer_events.h"

class RectTransform;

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
