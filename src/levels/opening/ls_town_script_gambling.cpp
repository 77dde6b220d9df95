// A menu closes only after its choice has been handled, so each menu here opens a moment after the last.

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "levels/gamble.h"
#include "levels/opening/ls_town_script.h"
#include "text/loc_mid.h"

using enum LocMID;

namespace {

// Caps the tier of gambled gear in Buy.
constexpr int HIGHEST_TIER = 29;
constexpr int LOWEST_RARITY = 1;

// These are dialogue choices, so they must match DlgEvent666 and DlgEvent667. Buy also uses the
// first to tell which seller it is dealing with.
constexpr int BACK_TO_SMITH = 666;
constexpr int BACK_TO_HEALER = 667;

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The numbers in a row must match the handlers below: for a weapon, 100 asks, 101
// buys and 666 goes back. A Goods value without a row makes at() throw.
const GambleOffer& LS_Town_Script::OfferOf(Goods goods) {
    // clang-format off
    static const std::map<Goods, GambleOffer> offers = {
        {Goods::Weapon, {60, 100, 101, BACK_TO_SMITH,
                         {MM_TOWN_GAMBLE_WPN60, "Gamble for weapon (60 coins)"},
                         {MM_TOWN_GAMBLE_WPN120, "Gamble for weapon (120 coins)"},
                         {MM_TOWN_GAMBLE_AREYOUSURE_WPN, "coins for a new weapon?\nYour coins:"},
                         [] { RollNewWeapon(); }}},
        {Goods::Armor,  {50, 110, 111, BACK_TO_SMITH,
                         {MM_TOWN_GAMBLE_ARM50, "Gamble for armor  (50 coins)"},
                         {MM_TOWN_GAMBLE_ARM100, "Gamble for armor  (100 coins)"},
                         {MM_TOWN_GAMBLE_AREYOUSURE_ARM, "coins for a new armor?\nYour coins:"},
                         [] { RollNewArmor(); }}},
        {Goods::Item,   {40, 600, 601, BACK_TO_HEALER,
                         {MM_TOWN_GAMBLE_ITM40, "Gamble for item (40 coins)"},
                         {MM_TOWN_GAMBLE_ITM80, "Gamble for item (80 coins)"},
                         {MM_TOWN_GAMBLE_AREYOUSURE_ITM, "coins for a new item?\nYour coins:"},
                         [] { RollNewItem(); }}},
    };
    // clang-format on
    return offers.at(goods);
}

// Used by both sellers' menus: Event10 takes weapon and armor, Event500 takes the item.
DialogueOptionData LS_Town_Script::GambleOption(Goods goods) {
    return OfferOf(goods).Option();
}

void LS_Town_Script::AskToConfirm(Goods goods) {
    Gamble::AskToConfirm(*this, OfferOf(goods));
}

void LS_Town_Script::Buy(Goods goods) {
    const GambleOffer& offer = OfferOf(goods);
    Gamble::Pay(offer, moneyRattle);
    // Each seller has a separate talk object to switch on again, so the right ending must be
    // chosen.
    if (offer.backChoice == BACK_TO_SMITH) {
        EndSmithDlg();
    } else {
        EndWitchDlg();
    }
    // The roll waits a frame, so that the conversation has ended before the new gear comes up.
    NextFrameEvent([roll = offer.roll] {
        LevelSettings& level = *LevelSettings::Instance;
        // The roll takes its tier from the level, so the level's own is swapped out around it and
        // put back. A first player of level 12 rolls at tier 12, one of level 35 at 29. The roll
        // must stay between the two changes.
        const int tier =
            std::exchange(level.LevelTier, std::min(HIGHEST_TIER, Persistence::GetPData(0)->charLevel));
        level.minRarityDrop = LOWEST_RARITY;
        roll();
        level.LevelTier = tier;
        level.minRarityDrop = 0;
    });
}

// A weapon: the wish, and the "yes".
void LS_Town_Script::DlgEvent100() {
    AskToConfirm(Goods::Weapon);
}

void LS_Town_Script::DlgEvent101() {
    Buy(Goods::Weapon);
}

// The same for armour.
void LS_Town_Script::DlgEvent110() {
    AskToConfirm(Goods::Armor);
}

void LS_Town_Script::DlgEvent111() {
    Buy(Goods::Armor);
}

// And for one of Rovadodo's items.
void LS_Town_Script::DlgEvent600() {
    AskToConfirm(Goods::Item);
}

void LS_Town_Script::DlgEvent601() {
    Buy(Goods::Item);
}

// No deal: back to the seller's menu.
void LS_Town_Script::DlgEvent666() {
    // Event10 builds the menu afresh from the saved stage.
    NextFrameEvent([this] { Event10(); });
}

void LS_Town_Script::DlgEvent667() {
    NextFrameEvent([this] { Event500(); });
}
