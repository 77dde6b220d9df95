#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/saved_string.h"
#include "items/char_class.h"
#include "items/equipment.h"

struct WeaponSubtype;

/// The eight rolled stats of a weapon, from `BaseDmg` to `CritChance`.
struct WeaponRollableParams {
    std::vector<int> Params = std::vector<int>(NUM_ROLLED_WEAPON_ATTRIBUTES);
    /// The bracket, 0 to 2, that each stat was drawn from.
    std::vector<int> Rating = std::vector<int>(NUM_ROLLED_WEAPON_ATTRIBUTES);

    int Get(WeaponAttribute attr) const { return Params.at(IndexOf(attr)); }
    int GetRating(WeaponAttribute attr) const { return Rating.at(IndexOf(attr)); }
    void Set(WeaponAttribute attr, int value) { Params.at(IndexOf(attr)) = value; }
    void SetRating(WeaponAttribute attr, int rating) { Rating.at(IndexOf(attr)) = rating; }

    static constexpr int IndexOf(WeaponAttribute attr) {
        return ToInt(attr) - ToInt(WeaponAttribute::BaseDmg);
    }
    static constexpr WeaponAttribute AttributeAt(int index) {
        return static_cast<WeaponAttribute>(ToInt(WeaponAttribute::BaseDmg) + index);
    }
};

/// `Reach` and `BlockSpeed`. Rolled weapons share their catalogue row's object.
struct WeaponUnrollableParams {
    std::vector<float> Params;

    explicit WeaponUnrollableParams(float attackRange = 1, float blockSpeed = 1)
        : Params{attackRange, blockSpeed} {}

    float Get(WeaponAttribute attr) const { return Params.at(ToInt(attr)); }
};

/// A weapon that a player owns. Every field is part of the save format.
struct WeaponFullDesc : AbstractFullDesc {
    /// In the language that was active when the weapon was made.
    SavedString Name;
    /// Rarity, 0 to 3.
    int Rating = 0;
    WeaponSkin Skin = WeaponSkin::Sword;
    /// The row within `WeaponsDatabase::All().at(Skin)`.
    int Subtype = 0;
    std::vector<WeaponPerk> Perks;
    std::shared_ptr<WeaponRollableParams> RollableParams;
    std::shared_ptr<WeaponUnrollableParams> UnrollableParams;

    bool IsValid() const override;
    bool HasPerk(WeaponPerk perk) const;

    /// A new weapon for the class. With `specificSubtypes` it is one of those rows, whatever the tier.
    static std::shared_ptr<WeaponFullDesc> Roll(CharClass charClass,
                                                const std::vector<WeaponRollAttribute>& rollAttributes,
                                                int rollTier, int minRarity, int maxRarity,
                                                const std::vector<PairSkinSubtype>& specificSubtypes = {});
    /// Replaces the rolled values by ones that suit a Challenges mission of that level.
    static void CGMProcess(int rollTier, WeaponFullDesc& desc);
    /// A Challenges damage value: `origVal` scaled to about `level`, higher for a better rating.
    static float CalcParam(float origVal, int rating, int level);
    static std::string GenName(const WeaponFullDesc& desc, const WeaponSubtype& subtype);
};
