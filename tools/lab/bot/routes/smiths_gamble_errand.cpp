#include "lab/bot/routes/smiths_gamble_errand.h"

#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "items/armor_database.h"
#include "items/weapons_database.h"
#include "lab/bot/main_road.h"
#include "levels/opening/ls_town_script.h"

namespace {

// The smith's menu: each gamble, the "(yes)" that pays for it one further on, and the way back.
constexpr int GAMBLE_FOR_WEAPON = 100;
constexpr int GAMBLE_FOR_ARMOUR = 110;
constexpr int PAY = 1;
constexpr int BACK = 666;
/// What each gamble costs a hero.
constexpr int WEAPON_PRICE = 60;
constexpr int ARMOUR_PRICE = 50;

int IndexOf(const std::vector<DialogueOptionData>& options, int evtCallback) {
    const auto found = std::ranges::find(options, evtCallback, &DialogueOptionData::evtCallback);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

/// A piece lags when its make is not found as far as the next fight and the smith, who rolls at the first
/// hero's level, would no longer roll it.
bool Lags(const AbstractSubtype* make, int nextTier) {
    return make && make->TierMax < nextTier && Persistence::GetPData(0)->charLevel > make->TierMax;
}

bool AnyLags(int gamble) {
    const int nextTier = MainRoad::TierOf(MainRoad::NextFight());
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        const PersData& hero = *Persistence::GetPData(player);
        const AbstractSubtype* make = gamble == GAMBLE_FOR_WEAPON
                                          ? static_cast<const AbstractSubtype*>(
                                                WeaponsDatabase::GetSubtype(hero.GetCurrentWeaponDesc()))
                                          : ArmorDatabase::GetSubtype(hero.GetCurrentArmorDesc());
        if (Lags(make, nextTier)) return true;
    }
    return false;
}

bool Affords(int gamble) {
    const int price = gamble == GAMBLE_FOR_WEAPON ? WEAPON_PRICE : ARMOUR_PRICE;
    return Persistence::GetPData(0)->coins >= price * Persistence::GetNumPlayers();
}

/// The weapon first: a blow that barely scratches a shield costs more than one that gets through armour.
int NextGamble() {
    for (const int gamble : {GAMBLE_FOR_WEAPON, GAMBLE_FOR_ARMOUR})
        if (AnyLags(gamble) && Affords(gamble)) return gamble;
    return 0;
}

}  // namespace

bool SmithsGambleErrand::Wanted() {
    return LS_Town_Script::GetSmithStage() == LS_Town_Script::SmithStage::Trading && NextGamble() != 0;
}

bool SmithsGambleErrand::Play(Bot& bot, const ActiveObject& smith) {
    if (refused || !bot.Hero() || !Wanted()) return false;
    if (bot.player == 0) {
        bot.Use(smith);
    } else {
        bot.WalkTo(Bot::PlaceOf(smith.Object()), 2);
    }
    return true;
}

std::optional<int> SmithsGambleErrand::Choose(const std::vector<DialogueOptionData>& options) {
    const int gamble = refused ? 0 : NextGamble();
    for (const int offered : {GAMBLE_FOR_WEAPON, GAMBLE_FOR_ARMOUR}) {
        // The question after a gamble was chosen: pay for the one still wanted.
        if (const int pay = IndexOf(options, offered + PAY); pay >= 0)
            return offered == gamble ? pay : IndexOf(options, BACK);
    }
    // Only "(continue)": the smith has found the purse short.
    if (IndexOf(options, BACK) >= 0) return refused = true, IndexOf(options, BACK);
    if (gamble == 0) return std::nullopt;
    const int index = IndexOf(options, gamble);
    return index >= 0 ? std::optional(index) : std::nullopt;
}
