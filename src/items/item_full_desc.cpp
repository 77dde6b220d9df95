/*
 * Creates potions and charms and checks those read from saves. A roll settles the rarity, then the
 * row, then one perk of that row and its value, each step using the one before. The row is chosen
 * by filtering the catalogue by tier, by the caller's wishes and by the mode. Where rolls go by
 * level, the value is finally rescaled to the mission.
 */
#include "items/item_full_desc.h"

#include "core/g.h"
#include "core/rules/mode_rules.h"
#include "engine/base/math.h"
#include "items/item_database.h"
#include "items/roll_helpers.h"

namespace {

using Rows = std::vector<ItemSubtypes>;

const ItemSubtype& RowOf(ItemSubtypes id) {
    return ItemDatabase::All.at(ToInt(id));
}

/// An arena run has no use for experience or crystal shards.
bool IsUselessInArena(ItemSubtypes id) {
    // Only the first perk is judged, so a row must have at least one.
    const ItemPerk perk = RowOf(id).PossiblePerks.front();
    return perk == ItemPerk::EnemyExp || perk == ItemPerk::LevelExp || perk == ItemPerk::CrystalAbsorption;
}

bool DropsAt(ItemSubtypes id, int tier) {
    if (!RollsByLevel()) return RowOf(id).DropsAt(tier);
    // Charms drop at any level here; potions go through the mode's own potion tier, since their
    // rows stop at tier 30.
    return !ItemFullDesc::IsPotion(id) || RowOf(id).DropsAt(ModeRules::Current().PotionTier(tier));
}

Rows RowsAt(int tier, Rows wanted, const Rows& excluded) {
    // Asking for all three potions means any potion will do, so the level may narrow them down.
    // The size stands in for a full comparison and presumes no repeats.
    const bool anyPotion = wanted.size() == ItemFullDesc::GetHealingSubtypes().size() &&
                           std::ranges::all_of(wanted, ItemFullDesc::IsPotion);
    // A row asked for by name, such as a single potion, is kept whatever its tier.
    const bool byTier = wanted.empty() || (anyPotion && RollsByLevel());
    if (wanted.empty()) {
        for (size_t i = 0; i < ItemDatabase::All.size(); ++i) wanted.push_back(static_cast<ItemSubtypes>(i));
        if (ModeRules::ArenaRunGoes()) std::erase_if(wanted, IsUselessInArena);
    }
    std::erase_if(wanted,
                  [&](ItemSubtypes id) { return Contains(excluded, id) || (byTier && !DropsAt(id, tier)); });
    return wanted;
}

ItemSubtypes PickRow(int tier, const Rows& wanted, const Rows& excluded) {
    const Rows rows = RowsNearTier("item", tier, [&](int at) { return RowsAt(at, wanted, excluded); });
    if (!rows.empty()) return Random::Pick(rows);
    // When the exclusions leave nothing, they are dropped: Diary both wanted and excluded still
    // gives Diary.
    return PickRow(tier, wanted, {});
}

// With a multiplier of 2, a healing value of 90 becomes 2 * 100 * 90 / 150 = 120, and an arrow
// protection of 60 percent becomes 78 points. Other perks keep their percentage.
int ScaleForChallenges(ItemPerk perk, int value, int tier) {
    const float multiplier = ModeRules::Current().LevelMultiplier(tier);
    const auto rolled = static_cast<float>(value);
    if (perk == ItemPerk::Healing) return RoundToInt(multiplier * 100 * rolled / 150);
    if (perk == ItemPerk::ArrowsProtection) return RoundToInt(multiplier * 65 * rolled / 100);
    return value;
}

}  // namespace

bool ItemFullDesc::IsValid() const {
    // `ElementalHit` is the last perk; one added after it must take its place here, or items that
    // carry it are rejected.
    return Subtype >= 0 && Subtype < std::ssize(ItemDatabase::All) && IsUpTo(Rating, MAX_RARITY) &&
           IsUpTo(Perk, ItemPerk::ElementalHit) && IsPlausibleStat(PerkValue);
}

Rows ItemFullDesc::GetHealingSubtypes() {
    return {ItemSubtypes::HealingDraft, ItemSubtypes::HealingEssence, ItemSubtypes::HealingMixture};
}

bool ItemFullDesc::IsPotion(ItemSubtypes sbt) {
    return Contains(GetHealingSubtypes(), sbt);
}

std::shared_ptr<ItemFullDesc> ItemFullDesc::Roll(CharClass, const std::vector<ItemRollAttribute>&,
                                                 int rollTier, int minRarity, int maxRarity,
                                                 const Rows& specificSubtypes,
                                                 const Rows& exceptForSubtypes) {
    const int tier = LimitRollTier(rollTier);
    auto item = std::make_shared<ItemFullDesc>();
    // An item's rarity is the bracket of its one value, so it stops short of the rarest.
    item->Rating = std::clamp(G::RollRating(minRarity, maxRarity), 0, TOP_BRACKET);
    // The rarity must be capped before the value is sampled: a 3 would make `Sample` read past the
    // fourth bound and throw.
    item->Subtype = static_cast<int>(PickRow(tier, specificSubtypes, exceptForSubtypes));
    const ItemSubtype& row = ItemDatabase::GetSubtype(*item);

    // One index serves both lists, and its upper bound is exclusive.
    const int perkIndex = Random::Range(0, static_cast<int>(row.PossiblePerks.size()));
    item->Perk = row.PossiblePerks.at(perkIndex);
    item->PerkValue = row.PerksAttributes.at(perkIndex).Sample(item->Rating);
    if (RollsByLevel()) item->PerkValue = ScaleForChallenges(item->Perk, item->PerkValue, tier);

    item->Name = NameWithRarity(row, item->Rating);
    return item;
}
