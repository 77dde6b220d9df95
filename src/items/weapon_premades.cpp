/*
 * Builds fixed weapons from a table and lets those with the Dozadiruzuz perk grow with kills.
 * GetPremade copies a row of Premades into a new weapon, and OnWeaponKilled later changes such a
 * weapon in place, so the table itself stays as it is. Each kill raises the stats listed in GROWTH
 * until all of them have the top rating, and then the growing perk gives way to the final one.
 */
#include <algorithm>

#include "core/g.h"
#include "items/weapons_database.h"
#include "text/loc_mid.h"
#include "ui/persistent_ui.h"

namespace {

using enum LocMID;
using enum WeaponAttribute;
using enum WeaponSkin;

struct Premade {
    LocString name;
    // The skin's family and a position in it. GetPremade does not check that the row exists; a
    // wrong index throws only once WeaponsDatabase::GetSubtype looks it up.
    PairSkinSubtype row;
    std::vector<int> stats;
    std::vector<WeaponPerk> perks = {};
};

// Stats: damage, superstrike, attack speed, barrier and armour piercing, finisher, jump strike, critical
// chance.
// clang-format off
const std::vector<Premade> Premades = {
    {{MM_Empty, "debug:TestWeapon"},
     {Axe, 1},       {10, 60, 90, 100, 100, 20, 15, 0}, {WeaponPerk::Fire}},
    {{MM_UI_Wpn_Premade_WoodenPlank, "Wooden Plank"},
     {Sword, 2},     { 5, 25, 80,   0,   0, 15, 15, 0}},
    {{MM_UI_Wpn_Premade_DamagedBoomerang, "Damaged Boomerang"},
     {Boomerang, 1}, { 5, 25, 80,   0,   0, 15, 15, 0}},
    {{MM_UI_Wpn_Premade_OldWalkingStick, "Old walking stick"},
     {Staff, 0},     { 5, 25, 68,   0,   0, 10, 15, 0}},
    {{MM_UI_Wpn_Premade_TrainingShortbow, "Training shortbow"},
     {Shortbow, 1},  { 3, 13, 80,   0,   0, 10, 15, 0}},
    {{MM_UI_Wpn_Premade_DozadiruzuzEdge, "Dozadiruzuz Edge"},
     {Sword, 13},    { 8, 20, 90, 100, 100, 20, 20, 2}, {WeaponPerk::Dozadiruzuz}},
    {{MM_UI_Wpn_Premade_DozadiruzuzArc, "Dozadiruzuz Arc"},
     {Boomerang, 7}, { 8, 20, 90, 100, 100, 20, 20, 2}, {WeaponPerk::Dozadiruzuz}},
    {{MM_UI_Wpn_Premade_DozadiruzuzRod, "Dozadiruzuz Rod"},
     {Staff, 6},     { 8, 20, 66, 100, 100, 10, 20, 2}, {WeaponPerk::Dozadiruzuz}},
    {{MM_UI_Wpn_Premade_DozadiruzuzString, "Dozadiruzuz String"},
     {Bladebow, 6},  { 8, 20, 85, 100, 100, 20, 20, 2}, {WeaponPerk::Dozadiruzuz}},
};
// clang-format on

/// What a stat of a Dozadiruzuz gains with each kill, and where it stops.
struct Growth {
    WeaponAttribute stat;
    int step;
    int cap;
};

const std::map<WeaponSkin, std::vector<Growth>> GROWTH = {
    {Sword, {{BaseDmg, 1, 40}, {SuperstrikeDmg, 3, 130}, {JumpDmg, 1, 35}, {FinisherDmg, 2, 80}}},
    {Boomerang, {{BaseDmg, 1, 33}, {SuperstrikeDmg, 3, 130}, {JumpDmg, 1, 35}, {FinisherDmg, 2, 75}}},
    {Staff, {{BaseDmg, 1, 40}, {SuperstrikeDmg, 3, 115}, {JumpDmg, 1, 50}, {FinisherDmg, 1, 25}}},
    {Bladebow, {{BaseDmg, 1, 33}, {SuperstrikeDmg, 2, 55}, {JumpDmg, 1, 35}, {FinisherDmg, 2, 73}}},
};

constexpr int DAMAGE_BETWEEN_NOTIFICATIONS = 5;

}  // namespace

std::shared_ptr<WeaponFullDesc> WeaponsDatabase::GetPremade(PremadeWeapons wpnID) {
    // The enum value is the index, so Premades must keep the order of PremadeWeapons. LAST is one
    // past the end and throws.
    const Premade& premade = Premades.at(ToInt(wpnID));
    auto weapon = std::make_shared<WeaponFullDesc>();
    weapon->Name = G::Loc(premade.name.l, premade.name.s);
    weapon->Skin = premade.row.skin;
    weapon->Subtype = premade.row.subtype;
    weapon->Perks = premade.perks;
    weapon->RollableParams = std::make_shared<WeaponRollableParams>();
    weapon->RollableParams->Params = premade.stats;
    weapon->UnrollableParams = std::make_shared<WeaponUnrollableParams>();
    // Both piercings start at 100 and have no entry in GROWTH, so they get their top rating here;
    // the growing stats get theirs at their caps.
    if (weapon->HasPerk(WeaponPerk::Dozadiruzuz)) {
        weapon->Rating = MAX_RARITY;
        weapon->RollableParams->SetRating(DmgToShields, TOP_BRACKET);
        weapon->RollableParams->SetRating(DmgToArmor, TOP_BRACKET);
    }
    return weapon;
}

void WeaponsDatabase::OnWeaponKilled(const std::shared_ptr<WeaponFullDesc>& wpn) {
    if (!wpn || !wpn->HasPerk(WeaponPerk::Dozadiruzuz) || !GROWTH.contains(wpn->Skin)) return;

    WeaponRollableParams& stats = *wpn->RollableParams;
    bool fullyGrown = true;
    for (const auto [stat, step, cap] : GROWTH.at(wpn->Skin)) {
        // Taking the minimum first lands exactly on the cap even when the steps don't fit. A
        // sword's superstrike climbs from 20 by 3 to 128, then min(127, 128) + 3 gives 130.
        const int value = std::min(cap - step, stats.Get(stat)) + step;
        stats.Set(stat, value);
        if (value == cap) {
            stats.SetRating(stat, TOP_BRACKET);
        } else if (stat == BaseDmg && value % DAMAGE_BETWEEN_NOTIFICATIONS == 0) {
            // A sword's damage starts at 8, so this shows at 10, 15 and so on up to 35; at 40 the
            // cap's branch is taken instead.
            PersistentUI::ShowNotification(MM_Notification_WpnGotStronger, "Your weapon just got stronger",
                                           1);
        }
        fullyGrown = fullyGrown && stats.GetRating(stat) == TOP_BRACKET;
    }
    // The slowest stat decides: for a sword it is the superstrike, which reaches its cap on the
    // 37th kill.
    if (fullyGrown) wpn->Perks = {WeaponPerk::Dozadiruzuz_Final};
}
