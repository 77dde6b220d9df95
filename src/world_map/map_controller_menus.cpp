/*
 * Passes each key on the world map to whatever is open at that moment: the warning, the loadout
 * pickers, the equipment screen, the exit menu, or the zone under the pawn. The flags
 * `areYouSure`, `popupMenu` and `startMenu` hold that state, and the methods that open and close a
 * menu keep its flag in step with what is shown. Accept on a level entrance leads through an
 * optional warning to the pickers, and `OnActivate` fires once enough players are ready; other
 * zones fire it at once.
 */
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/ui/rect_transform.h"
#include "menus/ui_equipment_select.h"
#include "ui/gui_driver.h"
#include "world_map/global_map_script01.h"
#include "world_map/map_controller.h"
#include "world_map/map_trigger.h"
#include "world_map/ui_global_map_exit_menu.h"

namespace {

constexpr float CLICK_REST_SECONDS = 0.5f;

RectTransform& RectOf(const Ref<UIEquipmentSelect>& picker) {
    return *RectTransform::Of(picker->Object());
}

}  // namespace

void MapController::UserInput(int playerID, MenuKey key) {
    if (areYouSure) return WarningKey(key);
    if (popupMenu) return PickerKey(playerID, key);
    if (GUIDriver::IsEquipmentActive()) return GUIDriver::UserInputStatic(playerID, key);
    // The warning and the pickers come before this test, so a second player can answer them too.
    // The exit menu and the zones below it listen to player 0 alone.
    if (playerID != 0) return;
    if (startMenu) return ExitMenuKey(key);
    if (key == MenuKey::Accept) UseZone();
    if (key == MenuKey::Pause) OpenExitMenu();
}

void MapController::OnPopupClick() {
    RestClickable();
    UserInput(0, MenuKey::Accept);
}

void MapController::RestClickable() {
    clickablePopup->SetActive(false);
    clickTimer = CLICK_REST_SECONDS;
}

void MapController::UseZone() {
    // A zone without `EventOnActivate` does not subscribe, so with no other subscriber
    // `OnActivate` is empty and Accept ends here.
    if (!OnActivate || !currentTrigger) return;
    if (!currentTrigger->LevelEntrance) return OnActivate();

    // What the weapon must pierce is asked again each time, so that the pickers go on checking it after
    // they have once been closed.
    bool needArmor = false, needShields = false;
    const bool possible =
        GlobalMapScript01::IsDifficultyPossible(currentTrigger->DifficultyDesc, needArmor, needShields);
    // Once a zone has passed the check, `triggerPoppedup` stays set here and later calls skip the
    // warning. After a failed check it stays false, so the next Accept asks again.
    if (!triggerPoppedup) {
        triggerPoppedup = possible;
        if (!triggerPoppedup) return ShowWarning(true);
    }
    ShowPopup(needShields, needArmor);
}

void MapController::ShowWarning(bool shown) {
    areYouSure = shown;
    warnedTrigger = shown ? currentTrigger : Ref<MapTrigger>();
    AreYouSureMenu->SetActive(shown);
}

void MapController::WarningKey(MenuKey key) {
    if (key != MenuKey::Accept && key != MenuKey::Back) return;
    // Accept closes the warning of a zone that the pawn has left, and does nothing else.
    const bool stillThere = currentTrigger && currentTrigger == warnedTrigger;
    // Clears `warnedTrigger`, so `stillThere` has to be worked out before this call.
    ShowWarning(false);
    if (key == MenuKey::Accept && stillThere) ShowPopup(false, false);
}

void MapController::ShowPopup(bool needShields, bool needArmor) {
    popupMenu = true;
    LevelSettings::EnableMouseCursor(true);
    uiES = World::FindComponents<UIEquipmentSelect>(Search::IncludeInactive);
    // From left to right, so that a picker's index is the number of the player it serves, whatever
    // order the search returned.
    std::ranges::stable_sort(uiES, {}, [](const auto& picker) { return RectOf(picker).LocalPosition().x; });

    const int players = Persistence::GetNumPlayers();
    if (players == 1) RectOf(uiES.at(0)).SetLocalPosition({0, RectOf(uiES[0]).LocalPosition().y});
    uiES.at(0)->Object().Parent()->SetActive(true);
    for (int i = 0; i < std::ssize(uiES); ++i) {
        UIEquipmentSelect& picker = *uiES[i];
        picker.needShields = needShields;
        picker.needArmor = needArmor;
        picker.DifficultyID = currentTrigger->DifficultyID;
        picker.Reset();
        picker.Object().SetActive(i < players);
    }
}

void MapController::PickerKey(int playerID, MenuKey key) {
    if (playerID >= std::ssize(uiES) || LevelSettings::IsFinishing()) return;
    UIEquipmentSelect& picker = *uiES.at(playerID);
    switch (key) {
        case MenuKey::Left: return picker.MoveRight(-1);
        case MenuKey::Right: return picker.MoveRight(1);
        case MenuKey::Up: return picker.MoveUp(1);
        case MenuKey::Down: return picker.MoveUp(-1);
        case MenuKey::Accept:
            picker.SetReady(true);
            // With two players, one ready picker gives 1 against 2 and nothing happens; the second
            // brings the count to 2 and starts the zone's event.
            if (std::ranges::count_if(uiES, [](const auto& each) { return each->IsReady(); }) ==
                Persistence::GetNumPlayers())
                OnActivate();
            return;
        case MenuKey::Back:
            // Back undoes one layer at a time: first the open question, then the ready mark, and
            // then the pickers of all players together.
            if (picker.IsAreyousure()) return picker.SetAreyousure(false);
            if (picker.IsReady()) return picker.SetReady(false);
            return ClosePickers();
        default: return;
    }
}

void MapController::ClosePickers() {
    popupMenu = false;
    uiES.at(0)->Object().Parent()->SetActive(false);
    LevelSettings::EnableMouseCursor(false);
}

void MapController::OpenExitMenu() {
    RestClickable();
    startMenu = true;
    // The menu is switched off while closed, so the search has to include inactive objects.
    uiGMEM = World::FindComponent<UIGlobalMapExitMenu>(Search::IncludeInactive);
    uiGMEM->Reset();
    uiGMEM->Object().SetActive(true);
    LevelSettings::EnableMouseCursor(true, 0);
}

void MapController::ExitMenuKey(MenuKey key) {
    switch (key) {
        case MenuKey::Up: return uiGMEM->MoveUp(1);
        case MenuKey::Down: return uiGMEM->MoveUp(-1);
        case MenuKey::Accept: return uiGMEM->UserInput(key, this);
        case MenuKey::Back: return DisableStartMenu();
        default: return;
    }
}

// Reached from Back and from the menu's own lines. It uses `uiGMEM`, so `OpenExitMenu` must have
// run before.
void MapController::DisableStartMenu() {
    startMenu = false;
    uiGMEM->Object().SetActive(false);
    LevelSettings::EnableMouseCursor(false);
}
