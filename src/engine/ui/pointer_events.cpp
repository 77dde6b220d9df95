#include "engine/ui/pointer_events.h"

#include <map>
#include <optional>

#include "engine/base/guard.h"
#include "engine/base/phase.h"
#include "engine/input/pointers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

// In window pixels. A press that wanders less is no drag.
constexpr float DRAG_THRESHOLD = 5;

using Operation = void (PointerHandler::*)(const PointerEvent&);

Ref<GameObject> HandlingObjectAt(Vec2 point) {
    const Ref<Graphic> target = Canvas::TargetAt(point);
    const Ref<PointerHandler> handler =
        target ? target->Object().GetComponentInParent<PointerHandler>() : nullptr;
    return handler ? &handler->Object() : nullptr;
}

/// Turns what one mouse or finger does into the events of the objects under it.
class Pointer {
public:
    explicit Pointer(const PointerInput& first) : event{first.pointerId, first.position} {}

    void Take(const PointerInput& input) {
        if (input.kind == PointerInput::Kind::Leave) {
            Hover(nullptr);
            return Release();
        }
        const bool pressing = input.kind == PointerInput::Kind::Down || input.kind == PointerInput::Kind::Up;
        event = {input.pointerId, input.position, input.position - event.position, input.scroll,
                 pressing ? input.button : pressedButton};
        Hover(HandlingObjectAt(input.position));
        switch (input.kind) {
            case PointerInput::Kind::Move: return Drag();
            case PointerInput::Kind::Down: return Press();
            case PointerInput::Kind::Up:
                if (pressed && input.button == pressedButton) Release();
                return;
            default: return Tell(hovered, &PointerHandler::OnScroll);
        }
    }

private:
    void Hover(Ref<GameObject> object) {
        if (object == hovered) return;
        Tell(std::exchange(hovered, object), &PointerHandler::OnPointerExit);
        Tell(hovered, &PointerHandler::OnPointerEnter);
    }

    /// One press at a time. The left button takes over from another one that is held, which ends unclicked,
    /// and another one waits until the left is let go, so that the left button works as it always has.
    void Press() {
        if (pressed && !event.IsPrimary()) return;
        if (pressed) {
            const MouseButton primary = std::exchange(event.button, pressedButton);
            const Ref<GameObject> dropped = std::exchange(pressed, nullptr);
            Tell(dropped, &PointerHandler::OnPointerUp);
            if (std::exchange(dragging, false)) Tell(dropped, &PointerHandler::OnEndDrag);
            event.button = primary;
        }
        pressed = hovered;
        pressedButton = event.button;
        pressedAt = event.position;
        dragging = false;
        Tell(pressed, &PointerHandler::OnPointerDown);
    }

    void Drag() {
        if (!pressed) return;
        if (!dragging && Length(event.position - pressedAt) >= DRAG_THRESHOLD) {
            dragging = true;
            Tell(pressed, &PointerHandler::OnBeginDrag);
        }
        if (dragging) Tell(pressed, &PointerHandler::OnDrag);
    }

    void Release() {
        const Ref<GameObject> released = std::exchange(pressed, nullptr);
        Tell(released, &PointerHandler::OnPointerUp);
        if (released == hovered) Tell(released, &PointerHandler::OnPointerClick);
        if (std::exchange(dragging, false)) Tell(released, &PointerHandler::OnEndDrag);
        pressedButton = MouseButton::Left;
    }

    void Tell(Ref<GameObject> object, Operation operation) const {
        if (!object || object->IsDoomed()) return;
        // Hovering and the wheel are no press, and belong to no button.
        const bool anyButton = operation == &PointerHandler::OnPointerEnter ||
                               operation == &PointerHandler::OnPointerExit ||
                               operation == &PointerHandler::OnScroll;
        for (const Ref<PointerHandler>& handler : object->GetComponents<PointerHandler>()) {
            if (!handler || !handler->IsRunning()) continue;
            if (!anyButton && !event.IsPrimary() && !handler->HearsEveryButton()) continue;
            Guarded(handler->Type().name, "pointer event", [&] { (*handler.*operation)(event); });
        }
    }

    PointerEvent event;
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
    MouseButton pressedButton = MouseButton::Left;
    Vec2 pressedAt;
    bool dragging = false;
};

std::map<int, Pointer> pointers;
Vec2 lastPosition;
/// Where the mouse was last reported, though it has been hidden or has left since.
std::optional<Vec2> mouseAt;

// The system reports the mouse where it rests when it lets go of it, as a menu shows the pointer. That is
// no move of the player's, and what has come up under a resting pointer is not entered by it.
bool IsStill(const PointerInput& input) {
    if (input.pointerId != PointerInput::MOUSE || input.kind == PointerInput::Kind::Leave) return false;
    const bool still = input.kind == PointerInput::Kind::Move && mouseAt == input.position;
    mouseAt = input.position;
    return still;
}

const PhaseHook pointerHook(Phase::Pointer, [] {
    for (const PointerInput& input : Pointers::Events()) {
        if (IsStill(input)) continue;
        const bool gone = input.kind == PointerInput::Kind::Leave;
        if (!gone) lastPosition = input.position;
        pointers.try_emplace(input.pointerId, input).first->second.Take(input);
        if (gone) pointers.erase(input.pointerId);
    }
});

const PhaseHook resetHook(Phase::Reset, [] {
    pointers.clear();
    lastPosition = {};
    mouseAt.reset();
});

}  // namespace

Vec2 PointerEvents::Position() {
    return lastPosition;
}
