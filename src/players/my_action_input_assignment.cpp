/*
 * Moves controllers between the system player, who holds the unclaimed ones, and the players.
 * After a reset has returned everything, TryAssignControl looks for Start among the system
 * player's sources, hands the device over and tells the level script. The ID of a pad or touch
 * controller is remembered for its player, and OnJoystickConnected uses it to return a reconnected
 * pad. Discarding forgets that ID, so only a pad lost without a discard comes back by itself.
 */
#include <algorithm>

#include "core/level_script.h"
#include "engine/base/log.h"
#include "engine/base/phase.h"
#include "engine/input/input.h"
#include "players/my_action_input.h"

namespace {

// Every ID other than 0 maps to the second slot, so the assigning methods check IsSystem before
// they write through this reference.
int& RememberedID(int playerID) {
    return playerID == 0 ? MyActionInput::player1ControllerID : MyActionInput::player2ControllerID;
}

void ForgetControllers() {
    MyActionInput::player1ControllerID = MyActionInput::NO_CONTROLLER;
    MyActionInput::player2ControllerID = MyActionInput::NO_CONTROLLER;
}

void LogControllers(const InputPlayer& player) {
    for (const Controller* controller : player.Controllers()) {
        Log::Debug("has controller {} ({})", controller->name, controller->hardwareName);
    }
}

void LogConfiguration() {
    Log::Debug("Input controllers were reset. The configuration is:");
    for (int playerID = 0; playerID < Input::PLAYER_COUNT; ++playerID) {
        const InputPlayer& player = Input::Player(playerID);
        Log::Debug("Player {}", player.name);
        LogControllers(player);
    }
    const InputPlayer& system = Input::SystemPlayer();
    Log::Debug("Sys player has: ");
    LogControllers(system);
    for (const Controller* controller : system.Controllers()) {
        Log::Debug("has map Assignment with {} element maps for {}",
                   system.Map(controller->type).bindings.size(), ToString(controller->type));
    }
}

// Statics outlive a reset by themselves, so the remembered IDs and a pending touch request are
// cleared here.
const PhaseHook resetHook(Phase::Reset, [] {
    ForgetControllers();
    MyActionInput::p1AssignTouch = false;
});

}  // namespace

void MyActionInput::ResetInputControllers() {
    for (int playerID = 0; playerID < Input::PLAYER_COUNT; ++playerID) DiscardControllerForPlayer(playerID);
    Input::SetConnectedHandler(OnJoystickConnected);
    LogConfiguration();
    // Told last, once the controllers have been handed back and the IDs forgotten.
    if (LevelScript::Instance) LevelScript::Instance->OnControllersDiscarded();
}

bool MyActionInput::TryAssignControl(int playerID) {
    InputPlayer& player = Input::Player(playerID);
    const auto& script = LevelScript::Instance;
    if (playerID == 0 && p1AssignTouch) {
        // Cleared at once, so the request serves a single call and the next one looks for Start
        // again.
        p1AssignTouch = false;
        AssignTouchToPlayer(player);
        if (script) script->OnAssignedTouch(playerID);
        return true;
    }
    // Asking only the system player keeps a device that a player already holds from being taken.
    // The first pad or keyboard in the list wins, and other sources are passed over.
    for (Controller* source : Input::SystemPlayer().Sources(GetAction(KKeyRemappable::Start))) {
        if (source->type == ControllerType::Joystick) {
            AssignGamepadToPlayer(player, *source);
            if (script) script->OnAssignedGamepad(playerID);
            return true;
        }
        if (source->type == ControllerType::Keyboard) {
            AssignKeyboardAndMouseToPlayer(player);
            if (script) script->OnAssignedKeyboard(playerID);
            return true;
        }
    }
    return false;
}

bool MyActionInput::IsBackHeldOnUnclaimedKeyboardOrMouse() {
    const std::vector<Controller*> sources = Input::SystemPlayer().Sources(GetAction(MenuKey::Back));
    return std::ranges::any_of(sources, [](const Controller* source) {
        return source->type == ControllerType::Keyboard || source->type == ControllerType::Mouse;
    });
}

void MyActionInput::DiscardControllerForPlayer(int playerID) {
    // The held list is a reference and shrinks as its last controller moves away. Iterating over
    // it with a range loop instead would walk a list that changes underneath.
    const auto& held = Input::Player(playerID).Controllers();
    while (!held.empty()) Input::Assign(*held.back(), Input::SystemPlayer());
    // Without this, a later reconnection could hand the discarded pad back.
    RememberedID(playerID) = NO_CONTROLLER;
}

void MyActionInput::AssignGamepadToPlayer(InputPlayer& player, Controller& joystick) {
    Input::Assign(joystick, player);
    // The system player has no slot, so giving it a pad leaves the remembered IDs alone.
    if (!player.IsSystem()) {
        // With two pads, the one listed last comes back to this player.
        for (const Controller* pad : player.Controllers()) {
            if (pad->type == ControllerType::Joystick) RememberedID(player.id) = pad->id;
        }
        Input::SetConnectedHandler(OnJoystickConnected);
    }
    Log::Info("Assigned {} to Player {}", joystick.name, player.name);
}

void MyActionInput::AssignTouchToPlayer(InputPlayer& player) {
    Input::Assign(Input::Touch(), player);
    if (!player.IsSystem()) RememberedID(player.id) = Input::Touch().id;
    Log::Info("Assigned Touch to Player {}", player.name);
}

void MyActionInput::AssignKeyboardAndMouseToPlayer(InputPlayer& player) {
    // Keyboard and mouse are claimed together. No ID is remembered for them, so they are not
    // matched on reconnection.
    Input::Assign(Input::Keyboard(), player);
    Input::Assign(Input::Mouse(), player);
    Log::Info("Assigned Keyboard to Player {}", player.name);
}

void MyActionInput::OnJoystickConnected(Controller& controller) {
    for (int playerID = 0; playerID < Input::PLAYER_COUNT; ++playerID) {
        // A player who has since taken another device keeps it, and a pad that matches no
        // remembered ID is left where it is.
        if (PlayerHasController(playerID) || RememberedID(playerID) != controller.id) continue;
        AssignGamepadToPlayer(Input::Player(playerID), controller);
        return;
    }
}
