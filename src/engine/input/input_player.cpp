/*
 * Works out what an action reads by adding up the bindings of the held controllers. Both frames go
 * through the same two Read overloads, one for a single controller and one for their sum, so
 * GetButtonDown and GetButtonUp only compare the present result with the previous one.
 */
#include "engine/input/input_player.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_config.h"

namespace {

/// How far an axis or trigger must travel to hold a button action.
constexpr float BUTTON_THRESHOLD = 0.5f;

}  // namespace

InputPlayer::InputPlayer(int id, std::string name) : id(id), name(std::move(name)) {
    for (int type = 0; type < CONTROLLER_TYPE_COUNT; ++type)
        LoadDefaultMap(static_cast<ControllerType>(type));
}

Controller* InputPlayer::Find(ControllerType type) const {
    const auto found = std::ranges::find(controllers, type, &Controller::type);
    return found != controllers.end() ? *found : nullptr;
}

float InputPlayer::GetAxis(ActionId action) const {
    return Read(action, Frame::Current);
}

// Judged on all controllers together: pressing a button action on a second controller while the
// first holds it gives no new Down.
bool InputPlayer::GetButtonDown(ActionId action) const {
    return Read(action, Frame::Current) != 0 && Read(action, Frame::Previous) == 0;
}

bool InputPlayer::GetButtonUp(ActionId action) const {
    return Read(action, Frame::Current) == 0 && Read(action, Frame::Previous) != 0;
}

// Asks each controller by itself, so two that push an axis equally in opposite directions are both
// listed although GetAxis reads 0.
std::vector<Controller*> InputPlayer::Sources(ActionId action) const {
    std::vector<Controller*> sources;
    for (Controller* controller : controllers) {
        if (Read(*controller, action, Frame::Current) != 0) sources.push_back(controller);
    }
    return sources;
}

std::optional<ElementMap> InputPlayer::FirstBinding(ActionId action) const {
    for (const Controller* controller : controllers) {
        const auto& bindings = Map(controller->type).bindings;
        const auto found = std::ranges::find(bindings, action, &ElementMap::actionId);
        if (found != bindings.end()) return *found;
    }
    return std::nullopt;
}

void InputPlayer::LoadDefaultMap(ControllerType type) {
    const InputConfig& config = InputConfig::Get();
    Map(type) = IsSystem() ? config.AssignmentMap(type) : config.DefaultMap(type);
}

float InputPlayer::Read(ActionId action, Frame frame) const {
    float sum = 0;
    for (const Controller* controller : controllers) sum += Read(*controller, action, frame);
    // Two controllers at 0.8 each sum to 1.6 and read 1.
    return std::clamp(sum, -1.0f, 1.0f);
}

float InputPlayer::Read(const Controller& controller, ActionId action, Frame frame) const {
    float sum = 0;
    for (const ElementMap& binding : Map(controller.type).bindings) {
        if (binding.actionId != action) continue;
        const int element = binding.elementIndex;
        sum += binding.Contribution(frame == Frame::Current ? controller.Value(element)
                                                            : controller.PreviousValue(element));
    }
    if (sum == 0 || InputConfig::Get().IsAxis(action)) return sum;
    // Applied to one controller's sum: bindings giving 0.3 and 0.3 hold the button, but 0.3 on
    // each of two controllers does not. The sign is dropped, so -1 holds it too.
    return std::abs(sum) >= BUTTON_THRESHOLD ? 1.0f : 0.0f;
}
