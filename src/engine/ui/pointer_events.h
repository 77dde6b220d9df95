#pragma once

#include "engine/input/elements.h"
#include "engine/scene/component.h"

/// Positions are in window pixels, from the bottom left.
struct PointerEvent {
    /// -1 is the mouse; fingers count from 0.
    int pointerId = -1;
    Vec2 position;
    /// The movement since this pointer's last event.
    Vec2 delta;
    /// Wheel notches, positive away from the user.
    float scroll = 0;
    /// The button of the press that this event belongs to; a finger is the left one.
    MouseButton button = MouseButton::Left;

    bool IsPrimary() const { return button == MouseButton::Left; }
};

/// Hears the pointers that hit a pointer target (see Graphic) on its object or below, on a screen canvas.
/// Every finger is a pointer of its own. From Down until Up, drags and the Up go where the Down went.
/// Presses, clicks and drags of the mouse's other buttons reach only the handlers that ask for them.
class PointerHandler : public Component {
public:
    /// Whether presses of the right, middle and side buttons come here too, and not only the left one's.
    virtual bool HearsEveryButton() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// After Up, when the pointer is over the object that it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

namespace PointerEvents {
/// Where the pointer that acted last is.
Vec2 Position();
}  // namespace PointerEvents
