#pragma once

#include <map>
#include <string>

#include "items/equipment_types.h"

enum class LocMID : int;

/// The name, with its colour tag, and the description of an equipment perk.
struct PerkData {
    std::string Name;
    LocMID NameMID;
    std::string Desc;
    LocMID DescMID;
};

/// The texts of the perks of items, weapons and armour. The skill tree's are in `PerksData`.
class PerksDB {
public:
    static const std::map<ItemPerk, PerkData> All;
    static const std::map<WeaponPerk, PerkData> WpnAll;
    static const std::map<ArmorPerk, PerkData> ArmorAll;

    static const PerkData& Get(ItemPerk perk);
    /// Empty texts for `WeaponPerk::None`.
    static const PerkData& Get(WeaponPerk perk);
    static const PerkData& Get(ArmorPerk perk);
};
