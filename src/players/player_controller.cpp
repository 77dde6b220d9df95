/*
 * Chooses in each step what the keys steer: nothing in raw mode, else the map pawn if the object
 * has one, else the fighter. A press is found by comparing the current reading with the recorded
 * history, so each reading has to be compared first and recorded afterwards.
 */
#include "players/player_controller.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "players/map_pawn.h"
#include "players/my_action_input.h"

void PlayerController::Describe(TypeInfo<PlayerController>& type) {
    type.Fields(MEMBER(PlayerID), MEMBER(RawMode), MEMBER(ReassignControlsMode));
}
REGISTER_COMPONENT(PlayerController);

void PlayerController::OnStart() {
    charCtrl = GetComponent<CharController>();
    mapCtrl = GetComponent<MapPawn>();
    // Keys held as the scene begins were pressed in the one before.
    RecordMenuKeys();
}

void PlayerController::OnStep() {
    if (RawMode) return;
    if (mapCtrl) {
        StepMap();
    } else if (!charCtrl) {
        Log::ErrorOnce("{} has neither a fighter nor a map pawn to steer", Object().name);
    } else {
        // Before the fighting input, whose Attack may open a window at once.
        if (!RoutesMenuKeys()) RecordMenuKeys();
        // An active level script holds back the whole fighting step, including its advance of
        // fullTime.
        if (!LevelSettings::IsScriptActive()) StepFighter();
    }
}

void PlayerController::ClearOnActivate() {
    OnActivate.Clear();
}

void PlayerController::GotoReassignMode(bool status) {
    if (!status) RecordMenuKeys();
}

bool PlayerController::ProcessMenuKey(MenuKey key) {
    const bool held = MyActionInput::GetKeyDownB(PlayerID, key);
    // Has to come before ProcessKey, after which a held key would already count as down.
    const bool pressed = held && !KeyQueueMenu.IsDown(key);
    KeyQueueMenu.ProcessKey(key, held, fullTime);
    return pressed;
}

float PlayerController::KeyQueueProcess(KKeyRemappable key, bool& pressed) {
    // The press is recorded at once, so a second call in the same step does not see it.
    if (ReadAndRecord(key).pressed) pressed = true;
    return MyActionInput::GetKeyDown(PlayerID, key);
}

// Compares without recording, so it can be repeated until something records the key; ReadAndRecord
// uses the edge up.
PlayerController::KeyState PlayerController::Read(KKeyRemappable key) const {
    const bool held = MyActionInput::GetKeyDownB(PlayerID, key);
    const bool wasHeld = KeyQueue.IsDown(key);
    return {.held = held, .pressed = held && !wasHeld, .released = wasHeld && !held};
}

PlayerController::KeyState PlayerController::ReadAndRecord(KKeyRemappable key) {
    const KeyState state = Read(key);
    Record(key, state.held);
    return state;
}

void PlayerController::Record(KKeyRemappable key, bool held) {
    KeyQueue.ProcessKey(key, held, fullTime);
}
