#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/input/elements.h"

/// One thing that the mouse or a finger did.
struct PointerInput {
    enum class Kind {
        Move,
        Down,  ///< A finger, or a mouse button.
        Up,
        Scroll,
        Leave,  ///< The pointer is gone: the finger was lifted, the mouse left the window or was hidden.
    };
    static constexpr int MOUSE = -1;

    Kind kind = Kind::Move;
    int pointerId = MOUSE;  ///< Fingers count from 0.
    Vec2 position{};        ///< In window pixels, from the bottom left.
    float scroll = 0;       ///< Wheel notches, positive away from the user.
    /// What went down or up; a finger is the left button.
    MouseButton button = MouseButton::Left;
};

namespace Pointers {

/// Everything that happened before this frame began, in order.
std::span<const PointerInput> Events();
/// Queues an event for the next frame.
void Report(const PointerInput& input);

}  // namespace Pointers

/// A hidden cursor points at nothing: the mouse gives no pointer events, while its buttons still work as
/// keys.
namespace Cursor {

void SetVisible(bool visible);
bool IsVisible();

}  // namespace Cursor
