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
bool OfAnOldMake(const AbstractSubtype* make, int nextTier) {
    return make && make->TierMax < nextTier && Persistence::GetPData(0)->charLevel > make->TierMax;
}

/// The least that the smith's weapons for the hero's class, rolled at the first hero's level, pierce with
/// anything above their lowest bracket. A weapon that pierces no more than that is among the weakest of its
/// make, and a gamble stands a fair chance of a better one.
int GambledPiercing(const PersData& hero, WeaponAttribute piercing) {
    const int level = Persistence::GetPData(0)->charLevel;
    int least = std::numeric_limits<int>::max();
    for (const auto& [skin, rows] : WeaponsDatabase::All()) {
        if (!WeaponsDatabase::ClassWeaponMatch(hero.charClass, skin)) continue;
        for (const WeaponSubtype& row : rows) {
            const bool rolled =
                row.DropsAt(level) && std::ranges::all_of(row.RequiredRollAttributes, [&](auto needed) {
                    return std::ranges::find(hero.WeaponRollAttributes, needed) !=
                           hero.WeaponRollAttributes.end();
                });
            const RollAttr& range = row.RollableParamsSetup.Roll.at(WeaponRollableParams::IndexOf(piercing));
            if (rolled && range.IsNonZero()) least = std::min(least, range.Values[1]);
        }
    }
    return least;
}

bool PiercesWeakly(const PersData& hero, const WeaponFullDesc& weapon) {
    if (!weapon.RollableParams) return true;
    for (const WeaponAttribute piercing : {WeaponAttribute::DmgToArmor, WeaponAttribute::DmgToShields}) {
        const int value = weapon.RollableParams->Get(piercing);
        if (value > 0 && value <= GambledPiercing(hero, piercing)) return true;
    }
    return false;
}

bool AnyLags(int gamble) {
    const int nextTier = MainRoad::TierOf(MainRoad::NextFight());
    if (nextTier == 0) return false;
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        const PersData& hero = *Persistence::GetPData(player);
        if (gamble == GAMBLE_FOR_ARMOUR) {
            if (OfAnOldMake(ArmorDatabase::GetSubtype(hero.GetCurrentArmorDesc()), nextTier)) return true;
            continue;
        }
        const std::shared_ptr<WeaponFullDesc> weapon = hero.GetCurrentWeaponDesc();
        if (weapon &&
            (OfAnOldMake(&WeaponsDatabase::GetSubtype(*weapon), nextTier) || PiercesWeakly(hero, *weapon)))
            return true;
    }
    return false;
}

/// Whether a hero's weapon is of a make not found as far as the next fight, though the smith may not yet
/// roll a newer one.
bool WeaponBehindTheRoad() {
    const int nextTier = MainRoad::TierOf(MainRoad::NextFight());
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        const std::shared_ptr<WeaponFullDesc> weapon = Persistence::GetPData(player)->GetCurrentWeaponDesc();
        if (weapon && WeaponsDatabase::GetSubtype(*weapon).TierMax < nextTier) return true;
    }
    return false;
}

bool Affords(int pricePerHero) {
    return Persistence::GetPData(0)->coins >= pricePerHero * Persistence::GetNumPlayers();
}

/// The weapon first, and the purse is kept for it while it lags: a blow that barely scratches a shield costs
/// more than one that gets through armour.
int NextGamble() {
    if (AnyLags(GAMBLE_FOR_WEAPON)) return Affords(WEAPON_PRICE) ? GAMBLE_FOR_WEAPON : 0;
    const int saved = WeaponBehindTheRoad() ? WEAPON_PRICE : 0;
    return AnyLags(GAMBLE_FOR_ARMOUR) && Affords(ARMOUR_PRICE + saved) ? GAMBLE_FOR_ARMOUR : 0;
}

/// What a visit to the smith could change: the purse, the road ahead and the heroes' levels.
std::string Occasion() {
    std::string occasion = fmt::format("{} {}", Persistence::GetPData(0)->coins, MainRoad::NextFight());
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player)
        occasion += fmt::format(" {}", Persistence::GetPData(player)->charLevel);
    return occasion;
}

/// The occasion on which the heroes last left the village with the gamble still wanted. Until something
/// changes, another walk there would end the same way, and the map would send them back and forth for ever.
std::string& FruitlessOccasion() {
    static std::string occasion;
    return occasion;
}

}  // namespace

bool SmithsGambleErrand::Wanted() {
    return LS_Town_Script::GetSmithStage() == LS_Town_Script::SmithStage::Trading && NextGamble() != 0 &&
           FruitlessOccasion() != Occasion();
}

bool SmithsGambleErrand::Play(Bot& bot, const ActiveObject& smith) {
    if (!bot.Hero() || !Wanted()) return false;
    if (refused) {
        FruitlessOccasion() = Occasion();
        return false;
    }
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
