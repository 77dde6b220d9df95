#pragma once

#include <optional>
#include <string>
#include "engine/ui/pointer_events.h"

class Graphic;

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
