/*
 * Passes keys and pointer events to whatever part of the GUI is in front. UserInput tries the
 * layers in a fixed order and gives the key to the first that fits. Pointer events carry a button
 * number, and the ranges in Buttons tell which part it belongs to and, by subtracting the range's
 * first number, which entry. PointerPlayer settles for whom a click counts. Some clicks are turned
 * into menu keys, so that both ways of input share the same handling.
 */
#include "core/level_settings.h"
#include "engine/platform/window.h"
#include "menus/ui_dovireziz.h"
#include "menus/ui_help.h"
#include "menus/ui_ingame_journal.h"
#include "menus/ui_inventory.h"
#include "menus/ui_skill_tree.h"
#include "players/keys.h"
#include "players/zub_button.h"
#include "ui/button_numbers.h"
#include "ui/gui_driver.h"
#include "ui/pause_pane.h"
#include "ui/ui_full_help.h"
#include "ui/ui_options_ingame.h"
#include "ui/widgets.h"

using namespace Buttons;

namespace {

// A drag scrolls one line for each such part of the screen's height.
constexpr float DRAG_STEPS_PER_SCREEN = 50;

bool Closes(MenuKey key) {
    return key == MenuKey::Accept || key == MenuKey::Back;
}

// The first number of the range means yes and any other means no, so callers test the range
// beforehand.
MenuKey AnswerOf(Range answers, int number) {
    return number == answers.first ? MenuKey::Accept : MenuKey::Back;
}

}  // namespace

void GUIDriver::UserInputStatic(int playerID, MenuKey key) {
    Instance->UserInput(playerID, key);
}

// Popup, options and full help take keys from player 0 only; those of player 1 pass on to the
// layers below. During a dialogue the player who is not its handler likewise falls through to the
// equipment or the pause menu.
void GUIDriver::UserInput(int playerID, MenuKey key) {
    if (playerID == 0 && popupActive != NO_POPUP) {
        PopupKey(key);
    } else if (playerID == 0 && optionsActive) {
        // The page receives the key before it is closed, so it can still act on Accept or Back.
        optionsObject->UserInput(key);
        if (Closes(key)) CloseOptions();
    } else if (playerID == 0 && fullhelpActive) {
        fullhelpObject->UserInput(key);
        if (Closes(key)) CloseFullhelp();
    } else if (dialogueActive && playerID == CurrentDlgHandler) {
        DialogueKey(key);
    } else if (equipmentActive) {
        EquipmentKey(playerID, key);
    } else {
        PauseMenuKey(playerID, key);
    }
}

int GUIDriver::PointerPlayer() {
    // Player 1 is the answer whenever player 0 lacks the pointer.
    return HasPointer(0) ? 0 : 1;
}

/// Absent unless the player is there and has this kind of page before him.
template <class Page>
Ref<Page> GUIDriver::ShownPage(int player) const {
    // The result is null for a page of another kind, which lets callers use it as a test of what
    // is showing.
    return IsPaneOpen(player) ? Pane(player).Page()->GetComponent<Page>() : nullptr;
}

// The order matters: popup answers are tested before the equipment dialogs, which swallow all
// remaining numbers while they are active. Only after that do the overlays and then the pause menu
// get the click.
void GUIDriver::OnBtnClick(const ZubEvent& evt) {
    const int number = evt.button->buttonNumber;
    const int player = PointerPlayer();
    if (CUSTOM_POPUP.Has(number)) {
        CustomPopupButton(evt, &UICustomPopup::ButtonPressed);
    } else if (DIALOGUE_OPTIONS.Has(number)) {
        const int option = number - DIALOGUE_OPTIONS.first;
        if (MayChoose(player, option)) ChooseOption(option);
    } else if (number == POPUP_ANSWER) {
        if (player == 0) PopupClick(evt);
    } else if (equipmentActive) {
        ClickEquipment(number, player);
    } else if (player == 0 && IsMenuCovered()) {
        ClickOverlay(number);
    } else if (IsPaneOpen(player)) {
        ClickPauseFrame(number, player);
        // The frame may have closed the pane with this same click; ShownPage then returns null and
        // nothing more happens.
        ClickPausePage(number, player);
    }
}

void GUIDriver::ClickOverlay(int number) {
    if (optionsActive) {
        if (number == CLOSE_OPTIONS) CloseOptions();
        // The number's row is not used here; the change goes to the row that OnBtnEnter selected
        // on hovering.
        if (OPTION_LEFT.Has(number)) optionsObject->UserInput(MenuKey::Left);
        if (OPTION_RIGHT.Has(number)) optionsObject->UserInput(MenuKey::Right);
    } else if (fullhelpActive) {
        if (number == CLOSE_HELP) CloseFullhelp();
        if (HELP_PAGES.Has(number)) fullhelpObject->DirectSelect(number - HELP_PAGES.first);
    }
}

void GUIDriver::ClickPauseFrame(int number, int player) {
    if (number == CLOSE_MENU[player]) {
        // TryToCloseMenu stands last because it acts: it is not called while the menu is covered
        // or the game is running. The pause ends only if it succeeds.
        if (!IsMenuCovered() && LevelSettings::IsPaused() && TryToCloseMenu(player))
            LevelSettings::SetPause(false);
    } else if (number == PREVIOUS_TAB[player]) {
        UserInput(player, MenuKey::PrevTab);
    } else if (NEXT_TAB[player].Has(number)) {
        UserInput(player, MenuKey::NextTab);
    } else if (TABS[player].Has(number)) {
        PauseMenuSelectDirect(player, number - TABS[player].first);
    }
}

void GUIDriver::ClickPausePage(int number, int player) {
    // The kind of page is settled before the number is read, so buttons of other pages have no
    // effect. On the skill tree PERKS.first + 4 selects entry 4.
    if (const Ref<UISkillTree> tree = ShownPage<UISkillTree>(player)) {
        if (PERKS.Has(number)) tree->DirectSelect(number - PERKS.first);
        if (PERK_ANSWERS[player].Has(number)) tree->UserInput(AnswerOf(PERK_ANSWERS[player], number));
    } else if (const Ref<UIDovireziz> skills = ShownPage<UIDovireziz>(player)) {
        if (DOVIREZIZ_SKILLS.Has(number)) skills->DirectSelect(number - DOVIREZIZ_SKILLS.first);
        if (DOVIREZIZ_ANSWERS.Has(number)) skills->UserInput(AnswerOf(DOVIREZIZ_ANSWERS, number));
    } else if (const Ref<UIInventory> inventory = ShownPage<UIInventory>(player)) {
        if (INVENTORY_SLOTS[player].Has(number))
            inventory->DirectSelect(number - INVENTORY_SLOTS[player].first);
    } else if (const Ref<UIHelp> menu = ShownPage<UIHelp>(player)) {
        if (player == 0 && MENU_LINES.Has(number)) menu->DirectApply(number - MENU_LINES.first);
    }
}

void GUIDriver::OnBtnEnter(const ZubEvent& evt) {
    const int number = evt.button->buttonNumber;
    if (CUSTOM_POPUP.Has(number)) {
        CustomPopupButton(evt, &UICustomPopup::ButtonHover);
    } else if (DIALOGUE_OPTIONS.Has(number)) {
        // Keeps the pointer of a player who is not answering from moving the selection.
        if (!MayChoose(PointerPlayer(), number - DIALOGUE_OPTIONS.first)) return;
        dialogueSelected = number - DIALOGUE_OPTIONS.first;
        RefreshDialogue();
    } else if (OPTION_LEFT.Has(number) || OPTION_RIGHT.Has(number)) {
        // The last digit is the row, so the left and right buttons of one row must end in the same
        // digit: a number ending in 3 selects row 3.
        if (optionsActive) optionsObject->DirectSelect(number % 10);
    } else if (MENU_LINES.Has(number)) {
        const Ref<UIHelp> menu = ShownPage<UIHelp>(0);
        if (menu && !IsMenuCovered()) menu->DirectSelect(number - MENU_LINES.first);
    } else if (JOURNAL_AREAS.Has(number)) {
        const Ref<UIIngameJournal> journal = ShownPage<UIIngameJournal>(0);
        if (journal) journal->DirectSelect(number - JOURNAL_AREAS.first);
    } else {
        HighlightTab(number, PointerPlayer(), true);
    }
}

void GUIDriver::OnBtnLeave(const ZubEvent& evt) {
    const int number = evt.button->buttonNumber;
    if (CUSTOM_POPUP.Has(number)) return CustomPopupButton(evt, &UICustomPopup::ButtonLeft);
    HighlightTab(number, PointerPlayer(), false);
}

void GUIDriver::HighlightTab(int number, int player, bool entered) {
    if (!TABS[player].Has(number) || !IsPaneOpen(player)) return;
    const int tab = number - TABS[player].first;
    int& underPointer = Pane(player).underPointer;
    if (entered) {
        underPointer = tab;
    } else if (underPointer == tab) {
        // Only the tab still recorded is cleared. If the pointer enters tab 2 before the leave
        // event of tab 1 arrives, tab 2 stays highlighted.
        underPointer = PausePane::NO_TAB;
    }
    UpdateSmallButtons(player);
}

void GUIDriver::OnBtnScroll(const ZubEvent& evt) {
    // The sign is turned round, so a scroll of 1 becomes -1 line.
    ScrollJournal(evt.button->buttonNumber, -RoundToInt(evt.data.scroll));
}

void GUIDriver::OnBtnBeginDrag(const ZubEvent& evt) {
    lastDragTrigger = evt.data.position.y;
}

void GUIDriver::OnBtnDrag(const ZubEvent& evt) {
    const float moved = evt.data.position.y - lastDragTrigger;
    // The reference point stays put until the threshold is passed, so slow movements add up. On a
    // screen 1000 high the threshold is 20: a move of 25 scrolls one line and measuring restarts
    // from there. One event scrolls one line at most.
    if (std::abs(moved) <= Screen::Size().y / DRAG_STEPS_PER_SCREEN) return;
    lastDragTrigger = evt.data.position.y;
    ScrollJournal(evt.button->buttonNumber, moved > 0 ? -1 : 1);
}

void GUIDriver::ScrollJournal(int number, int lines) {
    const Ref<UIIngameJournal> journal = ShownPage<UIIngameJournal>(0);
    // The flag tells the first journal area from the others.
    if (journal && JOURNAL_AREAS.Has(number)) journal->DirectScroll(number == JOURNAL_AREAS.first, lines);
}
