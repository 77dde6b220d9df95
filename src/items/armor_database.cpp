/*
 * Holds the armour catalogue, a list of rows for each family, and the lookups into it. An armour
 * stores only its family and its position in that list, and GetSubtype turns the two back into the
 * row. HasRow is the check to make first on a pair that may not exist. The catalogue is constant,
 * so rows handed out by reference or pointer stay valid while the program runs.
 */
#include "items/armor_database.h"

#include "text/loc_mid.h"

using enum LocMID;

// Saves name an armour by its family and its position here, so new rows go at the end of a family.
// Ranges: vitality, chance to block, arrow protection, magic protection, magic life.
// clang-format off
const std::map<ArmorSkin, std::vector<ArmorSubtype>> ArmorDatabase::All = {
    {ArmorSkin::Belt, {
        {{0, 10, "itemRugsArmorIco", "itemBeltArmor", "Leather Belt", MM_UI_Armor_LeatherBelt},
         {{{{0, 1, 0}, {3, 8, 15}, {30, 40, 50}, {}, {}}}}},
    }},
    {ArmorSkin::Leather, {
        {{0, 10, "itemLeatherArmorIco", "itemLeatherArmor", "Leather Coat", MM_UI_Armor_LeatherCoat},
         {{{{0, 1, 0}, {3, 8, 15}, {35, 40, 45}, {}, {}}}},
         {ArmorAttribute::ArrowProtection}},
        {{10, 20, "itemLeatherArmorIco", "itemLeatherArmor", "Heavy Leather Coat",
          MM_UI_Armor_HeavyLeatherCoat},
         {{{{0, 1, 2}, {7, 12, 20}, {35, 40, 50}, {}, {}}}},
         {ArmorAttribute::ArrowProtection}},
    }},
    {ArmorSkin::Hunter, {
        {{10, 20, "itemHunterArmorIco", "itemHunterArmor", "Light Hunter Armor",
          MM_UI_Armor_LightHunterArmor},
         {{{{0, 1, 0}, {}, {35, 45, 55}, {35, 45, 55}, {}}}}},
        {{20, 30, "itemHunterArmorIco", "itemHunterArmor", "Hunter Armor", MM_UI_Armor_HunterArmor},
         {{{{1, 2, 3}, {}, {40, 50, 65}, {40, 50, 65}, {}}}}},
    }},
    {ArmorSkin::Branch, {
        {{10, 20, "itemWoodArmorIco", "itemWoodArmor", "Weak Branch Armor", MM_UI_Armor_WeakBranchArmor},
         {{{{0, 1, 0}, {}, {}, {55, 65, 85}, {}}}},
         {ArmorAttribute::MagicProtection}, {ArmorPerk::Absorbent}},
        {{20, 30, "itemWoodArmorIco", "itemWoodArmor", "Strong Branch Armor", MM_UI_Armor_StrongBranchArmor},
         {{{{1, 2, 3}, {15, 20, 0}, {}, {80, 90, 100}, {}}}},
         {ArmorAttribute::MagicProtection}, {ArmorPerk::Absorbent}},
    }},
    {ArmorSkin::Verera, {
        {{20, 30, "itemVereraArmorIco", "itemVereraArmor", "Verera Armor", MM_UI_Armor_VereraArmor},
         {{{{1, 2, 3}, {20, 25, 33}, {45, 55, 75}, {50, 60, 70}, {}}}},
         {ArmorAttribute::ChanceToBlock}},
    }},
};
// clang-format on

bool ArmorDatabase::HasRow(PairSkinSubtypeArmor row) {
    // The position is signed, so both ends are checked: Leather has rows 0 and 1, and -1 or 2 is
    // refused.
    const auto family = All.find(row.skin);
    return family != All.end() && row.subtype >= 0 && row.subtype < std::ssize(family->second);
}

const ArmorSubtype& ArmorDatabase::GetSubtype(const ArmorFullDesc& desc) {
    // Both `at` calls throw std::out_of_range for a missing family or row.
    return All.at(desc.Skin).at(desc.Subtype);
}

const ArmorSubtype* ArmorDatabase::GetSubtype(const std::shared_ptr<ArmorFullDesc>& desc) {
    // Null stands for an empty pointer only; an armour with a missing row still throws.
    return desc ? &GetSubtype(*desc) : nullptr;
}

// The values are set by hand, not drawn from the row's ranges, and what isn't set here keeps the
// defaults of ArmorFullDesc. Each call makes its own parameters too, so changing one copy leaves
// the others alone.
std::shared_ptr<ArmorFullDesc> ArmorDatabase::GetPremade(PremadeArmor armorID) {
    const bool first = armorID == PremadeArmor::LeatherTest;
    auto armor = std::make_shared<ArmorFullDesc>();
    armor->Name = first ? "Test Leather Jacket" : "Test Leather Jacket 2";
    armor->Skin = first ? ArmorSkin::Belt : ArmorSkin::Leather;
    armor->RollableParams = std::make_shared<ArmorRollableParams>();
    armor->RollableParams->Set(ArmorAttribute::Vitality, 1);
    armor->RollableParams->Set(ArmorAttribute::MagicLife, first ? 1 : 0);
    return armor;
}
