/*
 * Handles the purse side of a trader's gamble: it prices the offer for the party, asks for
 * confirmation and takes the coins. The trader must call Pay only after the yes choice, since that
 * choice is shown only when the purse covers the price.
 */
#include "levels/gamble.h"

#include "core/g.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"

using enum LocMID;

namespace {

constexpr float RATTLE_VOLUME = 0.8f;
constexpr float NOTICE_SECONDS = 2;

// A reference into player 1's data, so subtracting from it in Pay changes the stored coins.
int& Purse() {
    return Persistence::GetPData(0)->coins;
}

}  // namespace

int GambleOffer::Price() const {
    // A price of 50 per player comes to 100 for two.
    return pricePerPlayer * Persistence::GetNumPlayers();
}

DialogueOptionData GambleOffer::Option() const {
    const Wording& label = Persistence::GetNumPlayers() > 1 ? forTwo : forOne;
    return {menuChoice, label.id, label.english};
}

void Gamble::AskToConfirm(LevelScript& level, const GambleOffer& offer) {
    // The offer is captured by value because the event runs after this call has returned.
    level.NextFrameEvent([offer] {
        if (Purse() < offer.Price()) {
            GUIDriver::ShowDialogue({{offer.backChoice, MM_TOWN_GAMBLE_CONTINUE, "(continue)"}},
                                    G::Loc(MM_TOWN_GAMBLE_NotEnoughCoins, "(You don't have enough coins)"));
            return;
        }
        GUIDriver::ShowDialogue(
            {{offer.yesChoice, MM_TOWN_GAMBLE_YES, "(yes)"}, {offer.backChoice, MM_TOWN_GAMBLE_NO, "(no)"}},
            fmt::format("{} {} {} {}", G::Loc(MM_TOWN_GAMBLE_AREYOUSURE, "Are you sure you want to spend"),
                        offer.Price(), G::Loc(offer.question.id, offer.question.english), Purse()));
    });
}

void Gamble::Pay(const GambleOffer& offer, const Asset<AudioClip>& rattle) {
    LevelSettings::PlaySound(rattle, RATTLE_VOLUME);
    Purse() -= offer.Price();
    PersistentUI::ShowNotification(MM_UI_Notification_NewItem, "New item was added!", NOTICE_SECONDS);
}
