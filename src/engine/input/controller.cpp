/*
 * Buffers what a device reports and releases it to the game in steps. Report records the newest
 * state and counts button flips, Publish moves at most one flip into the visible value, and
 * MarkSeen permits the next one. A tap that begins and ends between two frames thus shows as 1
 * and, once seen, as 0.
 */
#include "engine/input/controller.h"

#include <algorithm>

namespace {

/// Two whole taps. Beyond that the oldest are forgotten, or mashing during a load would replay for long.
constexpr int MAX_QUEUED_FLIPS = 4;

}  // namespace

Controller::Controller(ControllerType type, int id, std::string name, std::string hardwareName)
    : type(type), id(id), name(std::move(name)), hardwareName(std::move(hardwareName)) {
    const auto elements = Elements::Of(type);
    // Elements are sorted by index, so the last one gives the size. Indices with gaps, as on the
    // keyboard, leave unused slots.
    states.resize(static_cast<size_t>(elements.back().index) + 1);
    for (const ElementInfo& element : elements) {
        states[static_cast<size_t>(element.index)].isButton = element.kind == ElementKind::Button;
    }
}

bool Controller::GetButtonDown(int element) const {
    // The lookup comes first because `Value` throws for an index beyond the states.
    return Elements::Find(type, element) && Value(element) != 0 && PreviousValue(element) == 0;
}

void Controller::Report(int element, float value) {
    if (!Elements::Find(type, element)) return;
    State& state = states[static_cast<size_t>(element)];
    const float reported = state.isButton ? (value != 0 ? 1.0f : 0.0f) : std::clamp(value, -1.0f, 1.0f);
    if (state.isButton && reported != state.reported && ++state.queuedFlips > MAX_QUEUED_FLIPS) {
        // Flips are dropped in pairs, so a fifth leaves three. Flipping `value` as often as
        // `queuedFlips` says must end at `reported`; dropping a single one would leave the button
        // stuck the wrong way.
        state.queuedFlips -= 2;
    }
    state.reported = reported;
}

void Controller::ReleaseAll() {
    // Goes through Report, so held buttons queue an ordinary release that later calls of Publish
    // show.
    for (const ElementInfo& element : Elements::Of(type)) Report(element.index, 0);
}

void Controller::Publish() {
    for (State& state : states) {
        // Copied on every call, so GetButtonDown is true only until the next Publish.
        state.previous = state.value;
        if (!state.isButton) {
            state.value = state.reported;
        } else if (state.queuedFlips > 0 && state.seen) {
            --state.queuedFlips;
            state.value = 1 - state.value;
            state.seen = false;
        }
    }
}

void Controller::MarkSeen() {
    for (State& state : states) state.seen = true;
}
