/*
 * Owns the controllers and the players that hold them, and ties both to the main loop. All state
 * sits in one object made on first use and destroyed at Reset. At the start of a frame the
 * controllers publish what was reported and the mapper is polled; the end of a step marks those
 * values as seen, which lets the next button change through. A controller counts as plugged in
 * while some player, the system player included, holds it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/phase.h"
#include "engine/input/input_config.h"
#include "engine/input/input_mapper.h"
#include "engine/input/user_maps.h"

namespace {

struct Devices {
    std::array<InputPlayer, Input::PLAYER_COUNT> players{{{0, "Player 1"}, {1, "Player 2"}}};
    InputPlayer system{InputPlayer::SYSTEM_ID, "System"};
    Controller keyboard{ControllerType::Keyboard, 0, "Keyboard", "keyboard"};
    Controller mouse{ControllerType::Mouse, 0, "Mouse", "mouse"};
    Controller touch{ControllerType::Custom, 0, "Touch", "touch"};
    /// By id, the unplugged ones too.
    std::deque<Controller> pads;
    // Empty until SetConnectedHandler is called, and lost again at Reset along with the rest.
    std::function<void(Controller&)> onConnected;

    // Includes the system player, so that a controller nobody has claimed still has a holder.
    std::array<InputPlayer*, Input::PLAYER_COUNT + 1> Holders() {
        return {&players[0], &players[1], &system};
    }

    bool IsPluggedIn(const Controller& controller) {
        return std::ranges::any_of(Holders(), [&](const InputPlayer* holder) {
            return std::ranges::count(holder->Controllers(), &controller) > 0;
        });
    }

    void ForEachController(void (Controller::*action)()) {
        for (Controller* controller : {&keyboard, &mouse, &touch}) (controller->*action)();
        for (Controller& pad : pads) (pad.*action)();
    }
};

/// Made on first use, by when the content and storage folders are known.
std::optional<Devices> devices;

Devices& Current() {
    if (devices) return *devices;
    // Must come before the loop: Assign calls Current again, which has to find the object already
    // there or it would recurse without end.
    devices.emplace();
    for (Controller* controller : {&devices->keyboard, &devices->mouse, &devices->touch}) {
        Input::Assign(*controller, devices->system);
    }
    UserMaps::Load(devices->players);
    return *devices;
}

void MarkSeen() {
    if (devices) devices->ForEachController(&Controller::MarkSeen);
}

const PhaseHook publishHook(Phase::FrameBegin, [] {
    // Publishing precedes polling, so whatever the mapper reads from a controller is this frame's
    // value. Here and in MarkSeen the devices are not created just to be updated.
    if (devices) devices->ForEachController(&Controller::Publish);
    InputMapper::PollAll();
});
const PhaseHook stepHook(Phase::StepEnd, MarkSeen);
// While time stands still there is no step to wait for.
const PhaseHook pausedHook(Phase::FrameEnd, [] {
    // Without this a button pressed during a pause would never be marked as seen, and its release
    // would stay queued.
    if (Clock::Scale() == 0) MarkSeen();
});
// Ends the life of every controller and player, so references to them must not be kept across a
// reset. The next use builds new ones and loads the user maps again.
const PhaseHook resetHook(Phase::Reset, [] { devices.reset(); });

}  // namespace

InputPlayer& Input::Player(int playerID) {
    return Current().players.at(static_cast<size_t>(playerID));
}

ActionId Input::Action(std::string_view name) {
    return InputConfig::Get().Action(name);
}

const std::string& Input::ActionName(ActionId action) {
    return InputConfig::Get().ActionName(action);
}

InputPlayer& Input::SystemPlayer() {
    return Current().system;
}

Controller& Input::Keyboard() {
    return Current().keyboard;
}

Controller& Input::Mouse() {
    return Current().mouse;
}

Controller& Input::Touch() {
    return Current().touch;
}

void Input::Assign(Controller& controller, InputPlayer& player) {
    // Removing it from every holder first, the new one included, leaves exactly one holder and no
    // duplicate entry.
    for (InputPlayer* holder : Current().Holders()) std::erase(holder->controllers, &controller);
    player.controllers.push_back(&controller);
    // Sorted by type, then id, so the order does not depend on when controllers were assigned.
    std::ranges::sort(player.controllers, {}, [](const Controller* c) { return std::pair(c->type, c->id); });
}

int Input::ConnectPad(std::string_view name, std::string_view hardwareName) {
    Devices& all = Current();
    // A pad that comes back takes over its old entry and id. Of two identical pads, the second
    // skips the entry in use and gets a new one.
    auto pad = std::ranges::find_if(all.pads, [&](const Controller& known) {
        return known.hardwareName == hardwareName && !all.IsPluggedIn(known);
    });
    if (pad == all.pads.end()) {
        // The id is also the position in `pads`, which FindPad relies on; entries are therefore
        // never removed singly.
        const int id = static_cast<int>(all.pads.size());
        // Growing a deque at its end leaves existing elements in place, so the pointers held by
        // players stay valid.
        all.pads.emplace_back(ControllerType::Joystick, id, std::string(name), std::string(hardwareName));
        pad = std::prev(all.pads.end());
    }
    Assign(*pad, all.system);
    // Called after the assignment, so the handler sees a pad that is plugged in and can assign it
    // to another player.
    if (all.onConnected) all.onConnected(*pad);
    return pad->id;
}

void Input::DisconnectPad(int padID) {
    Controller* pad = FindPad(padID);
    if (!pad) return;
    // The pad stays in `pads` and goes on being published, so its held buttons are still released
    // after it has no holder.
    pad->ReleaseAll();
    for (InputPlayer* holder : devices->Holders()) std::erase(holder->controllers, pad);
}

Controller* Input::FindPad(int padID) {
    // Does not create the devices: before first use there are no pads to find.
    if (!devices || padID < 0 || padID >= std::ssize(devices->pads)) return nullptr;
    Controller& pad = devices->pads[static_cast<size_t>(padID)];
    return devices->IsPluggedIn(pad) ? &pad : nullptr;
}

void Input::SetConnectedHandler(std::function<void(Controller&)> handler) {
    Current().onConnected = std::move(handler);
}

void Input::SaveUserMaps() {
    UserMaps::Save(Current().players);
}
