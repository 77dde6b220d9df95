/*
 * Checks whether a weapon's description is usable and composes its display name. `IsValid` tests
 * the row, rarity and perks, then hands the two sets of stats to the `IsSound` overloads.
 * `GenName` builds a name from the best-rated stat, the catalogue row and the first perk that has
 * a suffix.
 */
#include "items/weapon_full_desc.h"

#include <cmath>
#include <map>

#include "core/g.h"
#include "items/roll_helpers.h"
#include "items/weapons_database.h"
#include "text/loc_mid.h"

namespace {

using enum LocMID;

/// By rolled stat, from `BaseDmg` on.
const std::array<LocString, NUM_ROLLED_WEAPON_ATTRIBUTES> PREFIXES = {{
    {MM_UI_WD_Deadly, "Deadly"},
    {MM_UI_WD_Elegant, "Elegant"},
    {MM_UI_WD_Swift, "Swift"},
    {MM_UI_WD_Silencing, "Silencing"},
    {MM_UI_WD_Piercing, "Piercing"},
    {MM_UI_WD_Terminal, "Terminal"},
    {MM_UI_WD_Slashing, "Slashing"},
    {MM_UI_WD_Cunning, "Cunning"},
}};

const std::map<WeaponPerk, LocString> SUFFIXES = {
    {WeaponPerk::Poison, {MM_UI_WD_Acid, "of Acid"}},
    {WeaponPerk::Fire, {MM_UI_WD_Ember, "of Ember"}},
    {WeaponPerk::Electro, {MM_UI_WD_Sparks, "of Sparks"}},
    {WeaponPerk::Adrenaline, {MM_UI_WD_Rage, "of Rage"}},
    {WeaponPerk::Masterful, {MM_UI_WD_Skill, "of Skill"}},
};

// The order of the perks decides: {SoulSiphon, Fire, Poison} gives "of Ember", as SoulSiphon has
// no suffix and Fire comes before Poison.
std::string SuffixFor(const std::vector<WeaponPerk>& perks) {
    for (const WeaponPerk perk : perks) {
        if (const auto found = SUFFIXES.find(perk); found != SUFFIXES.end())
            return G::Loc(found->second.l, found->second.s);
    }
    return "";
}

bool IsSound(const WeaponRollableParams& stats) {
    // At speed 0 a swing would never end.
    return AreSoundRolls(stats, NUM_ROLLED_WEAPON_ATTRIBUTES) && stats.Get(WeaponAttribute::AttackSpeed) > 0;
}

bool IsSound(const WeaponUnrollableParams& fixed) {
    // Infinity would pass `value > 0`, hence the separate finiteness test.
    return fixed.Params.size() == 2 &&
           std::ranges::all_of(fixed.Params, [](float value) { return std::isfinite(value) && value > 0; });
}

}  // namespace

// Each pointer is tested before it is dereferenced, so that order must stay. An empty perk list
// passes, but spell perks beyond `Graceful` do not.
bool WeaponFullDesc::IsValid() const {
    return WeaponsDatabase::HasRow({Skin, Subtype}) && IsUpTo(Rating, MAX_RARITY) &&
           std::ranges::all_of(Perks, [](WeaponPerk perk) { return IsUpTo(perk, WeaponPerk::Graceful); }) &&
           RollableParams && IsSound(*RollableParams) && UnrollableParams && IsSound(*UnrollableParams);
}

bool WeaponFullDesc::HasPerk(WeaponPerk perk) const {
    return Contains(Perks, perk);
}

std::string WeaponFullDesc::GenName(const WeaponFullDesc& desc, const WeaponSubtype& subtype) {
    const std::vector<int>& ratings = desc.RollableParams->Rating;
    // On a tie the earliest stat wins: ratings {0, 2, 1, 2, 0, 0, 0, 0} give index 1, "Elegant".
    const LocString& prefix = PREFIXES.at(std::ranges::max_element(ratings) - ratings.begin());
    return G::Loc(prefix.l, prefix.s) + " " + subtype.LocalizedName() + " " + SuffixFor(desc.Perks);
}
