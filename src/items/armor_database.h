#pragma once

#include <map>

#include "items/armor_full_desc.h"

enum class BeltSubtype { SimpleBelt };
enum class LeatherSubtype { LeatherCoat, HeavyLeatherCoat };
enum class HunterSubtype { LightHunterArmor, HunterArmor };
enum class BranchSubtype { WeakBranchArmor, StrongBranchArmor };
enum class VereraSubtype { VereraArmor };

// clang-format off
constexpr PairSkinSubtypeArmor ArmorRow(BeltSubtype row) { return {ArmorSkin::Belt, ToInt(row)}; }
constexpr PairSkinSubtypeArmor ArmorRow(LeatherSubtype row) { return {ArmorSkin::Leather, ToInt(row)}; }
constexpr PairSkinSubtypeArmor ArmorRow(HunterSubtype row) { return {ArmorSkin::Hunter, ToInt(row)}; }
constexpr PairSkinSubtypeArmor ArmorRow(BranchSubtype row) { return {ArmorSkin::Branch, ToInt(row)}; }
constexpr PairSkinSubtypeArmor ArmorRow(VereraSubtype row) { return {ArmorSkin::Verera, ToInt(row)}; }
// clang-format on

struct ArmorRollableParamsSetup {
    /// By `ArmorAttribute`. Armour uses the two lower brackets only.
    std::array<RollAttr, NUM_ARMOR_ATTRIBUTES> Roll;
};

/// A row of the armour catalogue.
struct ArmorSubtype : AbstractSubtype {
    ArmorRollableParamsSetup RollableParamsSetup;
    /// Get the bottom of their range when the roll passes them over.
    std::vector<ArmorAttribute> MandatoryAttributes = {};
    /// Replace a rolled perk.
    std::vector<ArmorPerk> MandatoryPerks = {};

    /// Each class wears its own cut.
    std::string TemplateFor(CharClass wearer) const {
        return "Armors/" + ModelPath + "_" + std::to_string(ToInt(wearer));
    }
};

class ArmorDatabase {
public:
    enum class PremadeArmor { LeatherTest, LeatherTest2 };

    static const std::map<ArmorSkin, std::vector<ArmorSubtype>> All;

    static bool HasRow(PairSkinSubtypeArmor row);
    static const ArmorSubtype& GetSubtype(const ArmorFullDesc& desc);
    /// Null for an empty slot.
    static const ArmorSubtype* GetSubtype(const std::shared_ptr<ArmorFullDesc>& desc);
    /// A new copy of a developer's test armour.
    static std::shared_ptr<ArmorFullDesc> GetPremade(PremadeArmor armorID);
};
