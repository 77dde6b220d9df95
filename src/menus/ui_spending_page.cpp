/*
 * Routes keys either to the open question or to moving and buying, and redraws afterwards; a
 * refused exit is resumed by Answer.
 */
#include "menus/ui_spending_page.h"

#include "menus/menu_helpers.h"
#include "players/keys.h"
#include "ui/gui_driver.h"

bool UISpendingPage::OnDeactivated() {
    if (changesMade) ShowAreYouSurePopup(Player());
    return !changesMade;
}

void UISpendingPage::UserInput(MenuKey key) {
    if (IsAsking()) {
        if (key == MenuKey::Accept || key == MenuKey::Back) Answer(key == MenuKey::Accept);
        return;
    }
    if (key == MenuKey::Left || key == MenuKey::Right || key == MenuKey::Up || key == MenuKey::Down) {
        MenuSounds::MoveLight();
        Move(key);
    } else if (key == MenuKey::Accept && TryToBuy()) {
        MenuSounds::Confirm();
        changesMade = true;
    }
    Redraw();
}

void UISpendingPage::Answer(bool keep) {
    // Cleared before the scheduled action runs, so that OnDeactivated no longer refuses to leave.
    changesMade = false;
    if (keep) {
        KeepChanges();
    } else {
        UndoChanges();
    }
    Redraw();
    GUIDriver::PerformScheduledAction(Player());
}

bool UISpendingPage::IsDoubleClick(bool onSelection) {
    if (onSelection && doubleTimeTimer < DOUBLE_CLICK_SECONDS) return true;
    // A click that completes no pair starts a new half-second window.
    doubleTimeTimer = 0;
    return false;
}
