/*
 * Offers new items to one or both players and steers their dialogs until all are answered.
 * AddNewItemDialog pauses the game and stores the number of dialogs in NewItemReadyNum;
 * NewItemReady counts it down, and the last answer closes everything. Keys and clicks both look up
 * the dialog through OpenEquipment, so a hidden one gets no input.
 */
#include "core/level_settings.h"
#include "engine/ui/rect_transform.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "players/keys.h"
#include "ui/button_numbers.h"
#include "ui/gui_driver.h"
#include "ui/widgets.h"

namespace {

// Player 0's dialog leaves the middle to make room for the other's.
constexpr float SHARED_DIALOG_X = -127;
constexpr int FRAMES_UNTIL_DIALOG_SETTLES = 2;

}  // namespace

// The two lists run in parallel, and dsc.at throws if there are fewer items than players. Index 0
// means the first dialog and any other the second, so an index should appear only once. An empty
// list must not pause, since no answer would bring the count to zero.
void GUIDriver::AddNewItemDialog(const std::vector<int>& playerIndices,
                                 const std::vector<std::shared_ptr<AbstractFullDesc>>& dsc,
                                 bool allowDiscard) {
    if (playerIndices.empty()) return;
    GUIDriver& driver = *Instance;
    const Ref<RectTransform> panel = RectTransform::Of(driver.p1Equipment->Object());
    // Set on each opening, because an earlier shared dialog may have left the panel shifted.
    panel->SetAnchoredX(playerIndices.size() > 1 ? SHARED_DIALOG_X : 0);

    // Set before pausing, which would otherwise open the pause menu.
    driver.equipmentActive = true;
    driver.NewItemReadyNum = static_cast<int>(playerIndices.size());
    LevelSettings::SetPause(true);
    LevelSettings::EnableMouseCursor(true);
    for (size_t i = 0; i < playerIndices.size(); ++i) {
        UIEquipmentSelectWithReplace& dialog =
            playerIndices[i] == 0 ? *driver.p1Equipment : *driver.p2Equipment;
        dialog.Object().SetActive(true);
        dialog.SetNewObject(dsc.at(i), allowDiscard);
    }
    driver.nextFrameUpdateMirror = FRAMES_UNTIL_DIALOG_SETTLES;
}

void GUIDriver::NewItemReady() {
    // With two dialogs the first answer takes the count from 2 to 1 and both stay; the second
    // reaches 0 and closes them.
    if (--Instance->NewItemReadyNum == 0) KillNewItemDialog();
}

void GUIDriver::KillNewItemDialog() {
    Instance->equipmentActive = false;
    ShowObject(Instance->p1Equipment, false);
    ShowObject(Instance->p2Equipment, false);
    // A popup that came over the dialogs keeps the game paused until it is answered.
    if (Instance->popupActive != NO_POPUP) {
        // Returning here skips both calls below, so the pause and the cursor outlast the dialogs.
        Instance->popupStoppedTimer = true;
        return;
    }
    LevelSettings::EnableMouseCursor(false);
    LevelSettings::SetPause(false);
}

bool GUIDriver::IsEquipmentActive() {
    return Instance && Instance->equipmentActive;
}

/// Absent unless the player's dialog is showing.
Ref<UIEquipmentSelectWithReplace> GUIDriver::OpenEquipment(int playerID) const {
    const Ref<UIEquipmentSelectWithReplace>& dialog = playerID == 0 ? p1Equipment : p2Equipment;
    return dialog && dialog->Object().ActiveSelf() ? dialog : nullptr;
}

void GUIDriver::EquipmentKey(int playerID, MenuKey key) {
    const Ref<UIEquipmentSelectWithReplace> dialog = OpenEquipment(playerID);
    if (!dialog) return;
    if (key == MenuKey::Left || key == MenuKey::Right) {
        dialog->MoveRight(key == MenuKey::Left ? -1.f : 1.f);
    } else if (key == MenuKey::Accept || key == MenuKey::Back) {
        // The other dialog is looked up only after this input, so one that was hidden meanwhile is
        // not updated.
        dialog->UserInput(key);
        // A sale changes the purse that both share.
        if (const auto other = OpenEquipment(playerID == 0 ? 1 : 0)) other->UpdateEverything();
    }
}

void GUIDriver::ClickEquipment(int number, int player) {
    using namespace Buttons;
    const Ref<UIEquipmentSelectWithReplace> dialog = OpenEquipment(player);
    if (!dialog) return;
    // The status decides which buttons count: the choice range while a slot is being chosen, the
    // answer range otherwise. Slot buttons work in both.
    const bool choosingSlot = dialog->status == UIEquipmentSelectWithReplace::Status::ChooseSlot;
    if (NEW_ITEM_SLOTS[player].Has(number)) {
        dialog->DirectSelect(number - NEW_ITEM_SLOTS[player].first);
    } else if (choosingSlot && NEW_ITEM_CHOICE[player].Has(number)) {
        // Goes through EquipmentKey, not straight to the dialog, so that the other player's dialog
        // is brought up to date as well.
        EquipmentKey(player, number == NEW_ITEM_TAKE[player] ? MenuKey::Accept : MenuKey::Back);
    } else if (!choosingSlot && NEW_ITEM_ANSWERS[player].Has(number)) {
        EquipmentKey(player, number == NEW_ITEM_ANSWERS[player].first ? MenuKey::Accept : MenuKey::Back);
    }
}
