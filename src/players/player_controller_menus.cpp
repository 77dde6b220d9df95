/*
 * Reads one player's keys each frame and decides who gets them: the level script in raw mode, the
 * map, an interrupter, the open menu or nobody. OnFrame picks the receiver, and the routing
 * methods turn held keys and axes into single presses, handed over through a sink function.
 * Reading a key also records it, so a press counts once, and that record is kept up in play as
 * well. Pausing comes last and is decided on the state from before the keys were sent.
 */
#include <utility>

#include "core/level_script.h"
#include "core/level_settings.h"
#include "players/map_pawn.h"
#include "players/my_action_input.h"
#include "players/player_controller.h"
#include "ui/direct_menu.h"
#include "ui/gui_driver.h"

namespace {

using Key = KKeyRemappable;

// ApplyPause walks this in order and stops at the first key that is down, so Tab1 wins over Tab2
// when both go down in one frame.
constexpr std::pair<MenuKey, DirectMenu> PAGE_SHORTCUTS[] = {
    {MenuKey::Tab1, DirectMenu::HowToPlay},
    {MenuKey::Tab2, DirectMenu::Inventory},
    {MenuKey::Tab3, DirectMenu::Skilltree},
    {MenuKey::Tab4, DirectMenu::Controls},
};

// A plain pause is not counted, so callers that mean a menu of either kind must ask
// LevelSettings::IsPaused() as well.
bool IsScreenUp() {
    return GUIDriver::IsPopupActive() || GUIDriver::IsDialogueActive() || GUIDriver::IsEquipmentActive() ||
           GUIDriver::IsOptionsActive() || GUIDriver::IsFullhelpActive();
}

// Keeps the sign alone: -0.3 becomes 0 - 1 = -1, 0.7 becomes 1, and 0 stays 0.
float Direction(float axis) {
    return static_cast<float>((axis > 0) - (axis < 0));
}

}  // namespace

void PlayerController::OnFrame() {
    // FrameRaw calls ReadPauseKeys itself. A second call in the same frame would find
    // hadController already updated and miss that the controller was just claimed.
    if (RawMode) return FrameRaw();
    const PauseKeys pause = ReadPauseKeys();
    if (mapCtrl) return FrameMap(pause);

    const Ref<GameObject> interrupter = LevelSettings::Instance->inputInterrupter;
    const bool scripted = LevelSettings::IsScriptActive();
    // Taken before keys are sent: if one of them closes a dialogue further down, the same frame
    // must not go on to toggle the pause.
    const bool mayPause = !scripted && !interrupter && !IsScreenUp();
    const bool inMenu = LevelSettings::IsPaused() || IsScreenUp();

    if (inMenu || scripted || interrupter) keysAreForMenus = true;
    if (keysAreForMenus && !ReassignControlsMode) AbsorbFightingKeys();
    if (interrupter) {
        RouteMenuKeys(pause, [&](MenuKey key) {
            interrupter->Send("UserInput", PlayerMenuKey{PlayerID, key});
        });
    } else if (inMenu && !ReassignControlsMode) {
        RouteMenuKeys(pause, [this](MenuKey key) {
            if (const auto driver = LevelSettings::GetGUIDriver()) driver->UserInput(PlayerID, key);
        });
    } else {
        RecordMenuKeys();
    }
    // Asked again instead of reusing `scripted`, because the keys just sent may have started or
    // ended a script.
    if (LevelSettings::IsScriptActive() && LevelScript::Instance)
        LevelScript::Instance->UpdateDialogueControls();
    if (mayPause) ApplyPause(pause.toggle);
}

// Mirrors the first two routing branches of OnFrame, so the conditions must change together. While
// controls are being reassigned an open menu gets no keys, but an interrupter still does.
bool PlayerController::RoutesMenuKeys() const {
    return LevelSettings::Instance->inputInterrupter ||
           ((LevelSettings::IsPaused() || IsScreenUp()) && !ReassignControlsMode);
}

// Nothing hears them in play, yet they are recorded all the same: a window that opens while one is held,
// the very press that opened it among them, must not take it for a press of its own.
void PlayerController::RecordMenuKeys() {
    for (MenuKey key : {MenuKey::Accept, MenuKey::Back, MenuKey::NextTab, MenuKey::PrevTab})
        ProcessMenuKey(key);
}

PlayerController::PauseKeys PlayerController::ReadPauseKeys() {
    PauseKeys keys;
    KeyQueueProcess(Key::Start, keys.toggle);
    // A Start that has just claimed the controller, or is still held from the last scene, is no pause,
    // and on a keyboard no accept either.
    const bool justClaimed = !std::exchange(hadController, MyActionInput::PlayerHasController(PlayerID));
    if (!MyActionInput::IsPlayerKeyboard(PlayerID)) return justClaimed ? PauseKeys{} : keys;
    keys.back = MyActionInput::GetKeyUpB(PlayerID, MenuKey::Quit);
    // Read before the return below, so that a key held while the controller is claimed is already
    // recorded and gives no accept on the next frame.
    keys.accept = ProcessMenuKey(MenuKey::Pause);
    if (justClaimed) return {};
    // Start shares its key with the accept, so in the pause menu only Quit leaves.
    keys.toggle = keys.back || (keys.toggle && !LevelSettings::IsPaused());
    return keys;
}

void PlayerController::SendDirections(const MenuKeySink& send) {
    const auto direction = [&](Key key, MenuKey menuKey, bool held) {
        // The old state must be read before Record replaces it. With the horizontal axis going 0,
        // -0.4, -0.9, the second frame sends Left once, the third finds it already down and sends
        // nothing.
        const bool pressed = held && !KeyQueue.IsDown(key);
        Record(key, held);
        if (pressed) send(menuKey);
    };
    const float horizontal = MyActionInput::GetHorizontalInput(PlayerID);
    const float vertical = MyActionInput::GetVerticalInput(PlayerID);
    direction(Key::Left, MenuKey::Left, horizontal < 0);
    direction(Key::Right, MenuKey::Right, horizontal > 0);
    direction(Key::Up, MenuKey::Up, vertical > 0);
    direction(Key::Down, MenuKey::Down, vertical < 0);
}

void PlayerController::FrameRaw() {
    const auto send = [](MenuKey key) {
        if (LevelScript::Instance) LevelScript::Instance->Object().Send("UserInput", key);
    };
    const bool keyboardAccept = ReadPauseKeys().accept;
    if (ProcessMenuKey(MenuKey::Accept) || keyboardAccept) send(MenuKey::Accept);
    if (ProcessMenuKey(MenuKey::Back)) send(MenuKey::Back);
    SendDirections(send);
}

void PlayerController::FrameMap(PauseKeys pause) {
    const auto send = [this](MenuKey key) { mapCtrl->UserInput(PlayerID, key); };
    // On a keyboard Quit sets both toggle and back. Returning here keeps one press from sending
    // Pause and Back together; with the start menu open, or for another player, it goes on as
    // Back.
    if (pause.toggle && PlayerID == 0 && !mapCtrl->startMenu) return send(MenuKey::Pause);
    SendDirections(send);
    if (ProcessMenuKey(MenuKey::Back) || pause.back) send(MenuKey::Back);
    if (ProcessMenuKey(MenuKey::Accept) || pause.accept) send(MenuKey::Accept);
}

void PlayerController::StepMap() {
    if (PlayerID == 0) {
        // The map gets held directions of -1, 0 or 1 here, where FrameMap sends single presses.
        mapCtrl->moveRight = Direction(MyActionInput::GetHorizontalInput(PlayerID));
        mapCtrl->moveUp = Direction(MyActionInput::GetVerticalInput(PlayerID));
    }
    for (MenuKey key : {MenuKey::Back, MenuKey::Accept}) {
        if (ProcessMenuKey(key)) mapCtrl->UserInput(PlayerID, key);
    }
}

/// The keys that work a menu are fighting keys too: seen now, they are no news when play resumes.
void PlayerController::AbsorbFightingKeys() {
    bJump = ReadAndRecord(Key::Jump).held;
    ReadAndRecord(Key::Attack);
    ReadAndRecord(Key::Block);
}

void PlayerController::RouteMenuKeys(PauseKeys pause, const MenuKeySink& send) {
    SendDirections(send);
    if (ProcessMenuKey(MenuKey::Back)) send(MenuKey::Back);
    // ProcessMenuKey stands on the left so that it runs, and records the key, even when the
    // keyboard accept is set. Quit is not sent from here; it acts as the toggle in ApplyPause.
    if (ProcessMenuKey(MenuKey::Accept) || pause.accept) send(MenuKey::Accept);
    if (ProcessMenuKey(MenuKey::NextTab)) send(MenuKey::NextTab);
    if (ProcessMenuKey(MenuKey::PrevTab)) send(MenuKey::PrevTab);
}

void PlayerController::ApplyPause(bool toggle) {
    if (LevelSettings::IsPaused()) {
        // TryToCloseMenu can refuse, and then the game stays paused.
        if (toggle && GUIDriver::TryToCloseMenu(PlayerID)) LevelSettings::SetPaused(false, DirectMenu::None);
        return;
    }
    if (toggle) LevelSettings::SetPaused(true, DirectMenu::None);
    for (const auto& [key, page] : PAGE_SHORTCUTS) {
        if (MyActionInput::GetKeyDownB(PlayerID, key)) return LevelSettings::SetPaused(true, page);
    }
}
