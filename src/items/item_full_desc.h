#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/saved_string.h"
#include "items/char_class.h"
#include "items/equipment.h"

/// A potion or a charm that a player owns. Every field is part of the save format.
struct ItemFullDesc : AbstractFullDesc {
    /// In the language that was active when the item was made.
    SavedString Name;
    /// Rarity, 0 to 2.
    int Rating = 0;
    /// An `ItemSubtypes` value.
    int Subtype = 0;
    ItemPerk Perk = ItemPerk::Healing;
    /// Life points for a potion, otherwise a percentage; arrow protection is points in the Challenges mode.
    int PerkValue = 0;

    bool IsValid() const override;
    /// Whether it can be drunk.
    bool IsUsable() const { return Perk == ItemPerk::Healing; }

    static std::vector<ItemSubtypes> GetHealingSubtypes();
    static bool IsPotion(ItemSubtypes sbt);

    /// A new item: one of `specificSubtypes` when there are any, never one of `exceptForSubtypes`.
    static std::shared_ptr<ItemFullDesc> Roll(CharClass charClass,
                                              const std::vector<ItemRollAttribute>& rollAttributes,
                                              int rollTier, int minRarity, int maxRarity,
                                              const std::vector<ItemSubtypes>& specificSubtypes = {},
                                              const std::vector<ItemSubtypes>& exceptForSubtypes = {});
};
