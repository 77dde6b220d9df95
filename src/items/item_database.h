#pragma once

#include "items/item_full_desc.h"

/// A row of the item catalogue.
struct ItemSubtype : AbstractSubtype {
    std::string Description;
    LocMID DescriptionMID;
    std::vector<ItemPerk> PossiblePerks;
    /// The range of the value of each possible perk.
    std::vector<RollAttr> PerksAttributes;
};

class ItemDatabase {
public:
    enum class PremadeItem { HealingTest };

    /// By `ItemSubtypes`.
    static const std::vector<ItemSubtype> All;

    static const ItemSubtype& GetSubtype(const ItemFullDesc& desc);
    /// Null for an empty slot.
    static const ItemSubtype* GetSubtype(const std::shared_ptr<ItemFullDesc>& desc);
    /// A new copy of a developer's test item.
    static std::shared_ptr<ItemFullDesc> GetPremade(PremadeItem itmID);
};
