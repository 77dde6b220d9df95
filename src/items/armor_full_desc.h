#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/saved_string.h"
#include "items/char_class.h"
#include "items/equipment.h"

constexpr int NUM_ARMOR_ATTRIBUTES = ToInt(ArmorAttribute::NUM_ARMOR_ATTRIBUTES);

struct ArmorRollableParams {
    std::vector<int> Params = std::vector<int>(NUM_ARMOR_ATTRIBUTES);
    /// The bracket, 0 or 1, that each value was drawn from.
    std::vector<int> Rating = std::vector<int>(NUM_ARMOR_ATTRIBUTES);

    int Get(ArmorAttribute attr) const { return Params.at(ToInt(attr)); }
    int GetRating(ArmorAttribute attr) const { return Rating.at(ToInt(attr)); }
    void Set(ArmorAttribute attr, int value) { Params.at(ToInt(attr)) = value; }
    void SetRating(ArmorAttribute attr, int rating) { Rating.at(ToInt(attr)) = rating; }
};

/// An armour that a player owns. Every field is part of the save format.
struct ArmorFullDesc : AbstractFullDesc {
    /// In the language that was active when the armour was made.
    SavedString Name;
    /// Rarity, 0 to 3.
    int Rating = 0;
    ArmorSkin Skin = ArmorSkin::Belt;
    /// The row within `ArmorDatabase::All[Skin]`.
    int Subtype = 0;
    std::vector<ArmorPerk> Perks;
    std::shared_ptr<ArmorRollableParams> RollableParams;

    bool IsValid() const override;
    bool HasPerk(ArmorPerk perk) const;

    /// A new armour; an `ArmorFullDescCGM` in the Challenges mode. With `specificSubtypes` it is one of those
    /// rows, whatever the tier. Every class wears every armour.
    static std::shared_ptr<ArmorFullDesc> Roll(
        CharClass charClass, const std::vector<ArmorRollAttribute>& rollAttributes, int rollTier,
        int minRarity, int maxRarity, const std::vector<PairSkinSubtypeArmor>& specificSubtypes = {});

protected:
    /// Rolls the rarity and the row: one of `wanted`, or of `usual` when that names none.
    void RollRarityAndRow(int minRarity, int maxRarity, std::vector<PairSkinSubtypeArmor> wanted,
                          const std::vector<PairSkinSubtypeArmor>& usual);
    static ArmorPerk RandomPerk();
    std::string GenName() const;
    std::string DescribeForLog() const;
};
