/*
 * Runs key captures: a mapper between Start and Stop sits in a shared list, and PollAll gives each
 * one a turn. Poll first checks whether the capture must be given up, then collects the elements
 * pushed since the previous frame and offers them to TryBind one by one. The first that is
 * accepted ends the capture.
 */
#include "engine/input/input_mapper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/input/input.h"

namespace {

/// Well past any resting drift, so that only a deliberate push is captured.
constexpr float CAPTURE_THRESHOLD = 0.7f;

// Pointers only, not owned; the destructor's Stop keeps destroyed mappers out of it.
std::vector<InputMapper*> listening;

}  // namespace

InputMapper::~InputMapper() {
    Stop();
}

void InputMapper::Start(const Context& newContext) {
    context = newContext;
    waited = 0;
    if (!IsListening()) listening.push_back(this);
}

void InputMapper::Stop() {
    std::erase(listening, this);
}

bool InputMapper::IsListening() const {
    return Contains(listening, this);
}

void InputMapper::PollAll() {
    // Handlers may stop or destroy any mapper.
    for (InputMapper* mapper : std::vector(listening)) {
        // The copied list may hold a mapper that an earlier handler destroyed, so its address is
        // looked up before it is used.
        if (!Contains(listening, mapper)) continue;
        Guarded("the key capture's", "handler", [mapper] { mapper->Poll(); });
    }
}

void InputMapper::Poll() {
    InputPlayer& player = Input::Player(context.playerID);
    waited += Clock::RealDelta();
    if (waited > TIMEOUT || !player.Has(context.controllerType)) {
        Stop();
        if (OnCanceled) OnCanceled();
        return;
    }
    for (const ElementMap& pressed : FreshPresses(player)) {
        if (!TryBind(player.Map(context.controllerType), pressed)) continue;
        // Stopped before the handler runs, so that the handler may call Start for another capture
        // without this Stop ending it.
        Stop();
        if (OnInputMapped) OnInputMapped(pressed);
        return;
    }
}

std::vector<ElementMap> InputMapper::FreshPresses(const InputPlayer& player) const {
    std::vector<ElementMap> presses;
    for (const Controller* controller : player.Controllers()) {
        if (controller->type != context.controllerType) continue;
        for (const ElementInfo& element : Elements::Of(controller->type)) {
            const float value = controller->Value(element.index);
            const float previous = controller->PreviousValue(element.index);
            // Only the crossing counts: 0.6 then 0.8 is a press, while a key already held when the
            // capture began is passed over until it is released.
            if (std::abs(value) < CAPTURE_THRESHOLD || std::abs(previous) >= CAPTURE_THRESHOLD) continue;
            ElementMap& pressed = presses.emplace_back();
            pressed.id = context.bindingToReplace ? context.bindingToReplace->id : 0;
            pressed.actionId = context.actionId;
            pressed.actionName = Input::ActionName(context.actionId);
            pressed.controllerType = controller->type;
            pressed.SetElement(element.index, value > 0 ? AxisRange::Positive : AxisRange::Negative);
        }
    }
    return presses;
}

bool InputMapper::TryBind(ControllerMap& map, const ElementMap& pressed) {
    if (IsElementAllowed && !IsElementAllowed(pressed)) return false;
    std::vector<ElementMap> conflicts;
    for (const ElementMap& other : map.bindings) {
        // The binding being replaced shares its id with pressed, so it does not count as a
        // conflict.
        if (other.id != pressed.id && other.Overlaps(pressed)) conflicts.push_back(other);
    }
    if (!conflicts.empty() && OnConflictFound &&
        OnConflictFound(pressed, conflicts) == ConflictResponse::Ignore) {
        return false;
    }
    return map.ReplaceOrCreateElementMap(pressed);
}
