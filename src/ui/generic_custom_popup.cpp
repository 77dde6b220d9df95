/*
 * Closes through CloseIf once MayClose allows it: at once without TimerEnabled, otherwise only
 * after PopupTimerEnd has run.
 */
#include "ui/generic_custom_popup.h"

#include "players/keys.h"
#include "players/zub_button.h"

void GenericCustomPopup::Describe(TypeInfo<GenericCustomPopup>& type) {
    type.Fields(MEMBER(TimerEnabled));
}
REGISTER_COMPONENT(GenericCustomPopup);

PopupReturnCode GenericCustomPopup::UserInput(int playerID, MenuKey key) {
    // Keys of players other than 0 never close it.
    return CloseIf(playerID == 0 && MayClose() && (key == MenuKey::Accept || key == MenuKey::Back));
}

PopupReturnCode GenericCustomPopup::ButtonPressed(const ZubEvent& evt) {
    return CloseIf(MayClose() && evt.button->buttonNumber == CLOSE_BUTTON);
}
