/*
 * Holds the catalogue of potions and charms and finds the row that an owned item refers to. An
 * item stores only its row's position, and saves keep that number, so rows must stay in the order
 * of `ItemSubtypes` and new ones belong at the end of both. Within a row, the list of perks and
 * the list of value ranges run in parallel: the range at one index belongs to the perk at the same
 * index. Tier limits include both ends, so neighbouring potions overlap: at tier 15 both the Draft
 * and the Essence can drop.
 */
#include "items/item_database.h"

#include "text/loc_mid.h"

using enum LocMID;

// clang-format off
const std::vector<ItemSubtype> ItemDatabase::All = {
    {{0, 15, "itemHealIco", "itemHeal", "Healing Draft", MM_UI_Item_HealingDraft},
     "Weak essence of didavu roots", MM_UI_Item_HealingDraft_Desc,
     {ItemPerk::Healing}, {{70, 80, 90, 110}}},
    {{15, 25, "itemHealIco", "itemHeal", "Healing Essence", MM_UI_Item_HealingEssence},
     "Essence of didavu roots", MM_UI_Item_HealingEssence_Desc,
     {ItemPerk::Healing}, {{120, 130, 140, 160}}},
    {{25, 30, "itemSuperhealIco", "itemHeal", "Healing Mixture", MM_UI_Item_HealingMixture},
     "Strong essence of didavu roots", MM_UI_Item_HealingMixture_Desc,
     {ItemPerk::Healing}, {{170, 180, 190, 210}}},
    {{0, 25, "itemAmulet01Ico", "itemHeal", "Lucky Charm", MM_UI_Item_LuckyCharm},
     "Makes arrows to hit you weaker", MM_UI_Item_LuckyCharm_Desc,
     {ItemPerk::ArrowsProtection}, {{50, 55, 60, 75}}},
    {{25, 30, "itemTornEyeIco", "itemHeal", "Torn Out Eye", MM_UI_Item_TornOutEye},
     "Powerful talisman, that blinds enemy archers", MM_UI_Item_TornOutEye_Desc,
     {ItemPerk::ArrowsProtection}, {{75, 80, 85, 95}}},
    {{0, 50, "itemDiaryIco", "itemHeal", "Diary", MM_UI_Item_Diary},
     "Helps you to reflect on what you've learned during your travels", MM_UI_Item_Diary_Desc,
     {ItemPerk::LevelExp}, {{50, 60, 70, 80}}},
    {{0, 50, "itemSatchelIco", "itemHeal", "Satchel Of Nunra", MM_UI_Item_SatchelOfNunra},
     "Contans rare powder - Nunra, that stimulates adrenaline's production", MM_UI_Item_SatchelOfNunra_Desc,
     {ItemPerk::AdrenalineBoost}, {{70, 75, 85, 100}}},
    {{0, 50, "itemNotebookIco", "itemHeal", "Tactics Book", MM_UI_Item_TacticsBook},
     "Contains details on ancient fighting techniques of Hunters", MM_UI_Item_TacticsBook_Desc,
     {ItemPerk::EnemyExp}, {{65, 70, 75, 100}}},
    {{0, 50, "itemAmetystIco", "itemHeal", "Aquamarine", MM_UI_Item_Aquamarine},
     "Improves bearer's intuition", MM_UI_Item_Aquamarine_Desc,
     {ItemPerk::Clairvoyance}, {{2, 3, 5, 10}}},
    {{0, 50, "itemCrystalShardIco", "itemHeal", "Crystal Chipped Shard", MM_UI_Item_CrystalShard},
     "Resonates with mystical energy", MM_UI_Item_CrystalShard_Desc,
     {ItemPerk::CrystalAbsorption}, {{50, 70, 90, 120}}},
    {{0, 50, "itemStoneHeartIco", "itemHeal", "Heart of Stone", MM_UI_Item_HeartOfStone},
     "Mystical stone from long past", MM_UI_Item_HeartOfStone_Desc,
     {ItemPerk::ElementalHit}, {{25, 30, 40, 70}}},
};
// clang-format on

const ItemSubtype& ItemDatabase::GetSubtype(const ItemFullDesc& desc) {
    // Throws `std::out_of_range` for a position outside the table, so an item read from a save has
    // to pass `IsValid` first.
    return All.at(desc.Subtype);
}

// The pointer leads into the static table, so it outlives the item and must not be deleted.
const ItemSubtype* ItemDatabase::GetSubtype(const std::shared_ptr<ItemFullDesc>& desc) {
    return desc ? &GetSubtype(*desc) : nullptr;
}

// The argument is not looked at, as the enum has a single value. Each call makes a separate
// object, so changing one result leaves the others alone.
std::shared_ptr<ItemFullDesc> ItemDatabase::GetPremade(PremadeItem) {
    auto item = std::make_shared<ItemFullDesc>();
    // A fixed text, unlike the name of a rolled item. `Rating` is not set and stays 0.
    item->Name = "Test Healing Draft";
    item->Subtype = ToInt(ItemSubtypes::HealingDraft);
    item->Perk = ItemPerk::ArrowsProtection;
    item->PerkValue = 40;
    return item;
}
