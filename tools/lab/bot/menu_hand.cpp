#include "lab/bot/menu_hand.h"

#include "ui/gui_driver.h"

namespace {

void Converse(Bot& bot, Route& route) {
    const GUIDriver& gui = *GUIDriver::Instance;
    if (bot.player != gui.CurrentDlgHandler) return;
    bot.pad.Tap(gui.SelectedOption() == route.Choose(gui.DialogueOptions()) ? PadElement::A
                                                                            : PadElement::DPadDown);
}

}  // namespace

bool MenuHand::Work(Bot& bot, Route& route) {
    if (World::SceneName() == "DeathScreen" || GUIDriver::IsEquipmentActive()) {
        bot.pad.Tap(PadElement::A);
    } else if (GUIDriver::IsPopupActive()) {
        bot.pad.Tap(route.AcceptsPopup() ? PadElement::A : PadElement::B);
    } else if (GUIDriver::IsDialogueActive()) {
        Converse(bot, route);
    } else {
        return false;
    }
    return true;
}
