/*
 * Queues pointer events in one list and hands them out from another, swapped as a frame begins, so
 * what is reported after the swap waits for the next one.
 */
#include "engine/input/pointers.h"

#include <vector>

#include "engine/base/phase.h"

namespace {

std::vector<PointerInput> reported;
std::vector<PointerInput> published;
bool cursorVisible = true;

const PhaseHook publishHook(Phase::FrameBegin, [] {
    published.swap(reported);
    reported.clear();
});
const PhaseHook resetHook(Phase::Reset, [] {
    reported.clear();
    published.clear();
    cursorVisible = true;
});

}  // namespace

std::span<const PointerInput> Pointers::Events() {
    return published;
}

void Pointers::Report(const PointerInput& input) {
    if (input.pointerId != PointerInput::MOUSE || cursorVisible) reported.push_back(input);
}

void Cursor::SetVisible(bool visible) {
    // Sent before the flag changes, because Report drops mouse events while the cursor is hidden.
    if (!visible) Pointers::Report({PointerInput::Kind::Leave});
    cursorVisible = visible;
}

bool Cursor::IsVisible() {
    return cursorVisible;
}
