/*
 * Rolls armor many times over and checks each piece against the database row it came from, or the
 * set of distinct results against the full set expected. Roll fixes the class and a single rarity,
 * so tier, rarity and optional rows are all a test varies. The sets are compared exactly: an
 * unexpected result fails, and so does an expected one that 200 draws did not produce.
 */
#include <set>

#include "items/armor_database.h"
#include "items/armor_full_desc_cgm.h"
#include "support/mode_test.h"

namespace {

class ArmorTest : public ModeTest {
protected:
    static std::shared_ptr<ArmorFullDesc> Roll(int tier, int rarity,
                                               const std::vector<PairSkinSubtypeArmor>& rows = {}) {
        return ArmorFullDesc::Roll(CharClass::Warrior, {}, tier, rarity, rarity, rows);
    }
};

void ExpectInsideItsRow(const ArmorFullDesc& armor, int tier) {
    const ArmorSubtype& row = ArmorDatabase::GetSubtype(armor);
    const ArmorRollableParams& params = *armor.RollableParams;
    // A tier outside 0 to 30 is treated as the nearest end: -1 rolls as 0, 35 as 30.
    EXPECT_TRUE(row.DropsAt(std::clamp(tier, 0, 30)));
    EXPECT_GE(params.Get(ArmorAttribute::Vitality), tier >= 15 ? 1 : 0);
    EXPECT_LE(params.Get(ArmorAttribute::Vitality), 3);
    for (int i = 1; i < NUM_ARMOR_ATTRIBUTES; ++i) {
        const auto& bounds = row.RollableParamsSetup.Roll[i].Values;
        if (params.Params[i] == 0) continue;
        // The rating picks a band between two neighbouring bounds, both ends included: rating 1
        // runs from bounds[1] to bounds[2].
        EXPECT_GE(params.Params[i], bounds[params.Rating[i]]) << armor.Name;
        EXPECT_LE(params.Params[i], bounds[params.Rating[i] + 1]) << armor.Name;
    }
    for (const ArmorAttribute attribute : row.MandatoryAttributes) EXPECT_GT(params.Get(attribute), 0);
    if (armor.Skin == ArmorSkin::Branch) {
        EXPECT_EQ(armor.Perks, std::vector{ArmorPerk::Absorbent});
    }
}

TEST_F(ArmorTest, StoryRollsStayInsideTheirRow) {
    for (int tier = -1; tier <= 35; ++tier) {
        for (int i = 0; i < 80; ++i) {
            const auto armor = Roll(tier, i % 4);
            ASSERT_TRUE(armor->IsValid());
            ExpectInsideItsRow(*armor, tier);
        }
    }
}

TEST_F(ArmorTest, RarityDecidesHowManyAttributesRollAndTheName) {
    // The belt has no mandatory attribute, and at tier 0 it gets no free vitality.
    const struct {
        int rarity;
        std::set<std::pair<std::string, long>> namesAndCounts;
    } cases[] = {
        {0, {{" Leather Belt ", 1}, {" Leather Belt of Block", 1}, {" Leather Belt of Dodge", 1}}},
        {1, {{"Good Leather Belt ", 2}}},
        {2,
         {{"Rare Leather Belt ", 3}, {"Rare Leather Belt of Block", 2}, {"Rare Leather Belt of Dodge", 2}}},
        {3,
         {{"Rare Leather Belt ", 3}, {"Rare Leather Belt of Block", 2}, {"Rare Leather Belt of Dodge", 2}}},
    };
    for (const auto& [rarity, expected] : cases) {
        std::set<std::pair<std::string, long>> drawn;
        for (int i = 0; i < 200; ++i) {
            const auto belt = Roll(0, rarity, {ArmorRow(BeltSubtype::SimpleBelt)});
            // Zeros are attributes that did not roll, so the total less their count is how many
            // did.
            drawn.emplace(belt->Name,
                          NUM_ARMOR_ATTRIBUTES - std::ranges::count(belt->RollableParams->Params, 0));
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(ArmorTest, ChallengesValuesFollowTheLevel) {
    SetMode(GameMode::Challenges);
    using Values = std::set<int>;
    // In each set the last value is the one before it raised, by 3 for armor and by 11 for
    // protection: 20 to 23, 65 to 76.
    const struct {
        int tier;
        Values armor, protection;
        int armorClass, vitality;
    } cases[] = {
        {10, {20, 23}, {0, 65, 76}, 1, 2},
        {60, {30, 50, 53}, {0, 162, 173}, 2, 9},
        {90, {60, 80, 83}, {0, 260, 271}, 3, 15},
    };
    for (const auto& expected : cases) {
        Values armors, protections;
        for (int i = 0; i < 200; ++i) {
            const int rarity = i % 4;
            // In this mode Roll gives the derived type; a failed cast yields null and stops the
            // test at the assertion.
            const auto armor = std::dynamic_pointer_cast<ArmorFullDescCGM>(Roll(expected.tier, rarity));
            ASSERT_TRUE(armor && armor->IsValid());
            armors.insert(armor->GetCGMParam(ArmorAttributeCGM::Armor));
            protections.insert(armor->GetCGMParam(ArmorAttributeCGM::ArrowArmor));
            protections.insert(armor->GetCGMParam(ArmorAttributeCGM::MagicArmor));

            const int lifeUpgraded = armor->RollableParams->GetRating(ArmorAttribute::Vitality);
            // Upgrades go to life or to the ratings in RatingCGM, as many as the rarity but at
            // most 2; rarity 3 adds a perk instead of a third.
            EXPECT_EQ(std::ranges::count(armor->RatingCGM, 1) + lifeUpgraded, std::min(rarity, 2));
            EXPECT_EQ(armor->Perks.empty(), rarity < 3);
            // The table lists the values without a life upgrade.
            if (lifeUpgraded) continue;
            EXPECT_EQ(armor->GetCGMParam(ArmorAttributeCGM::ArmorClass), expected.armorClass);
            EXPECT_EQ(armor->RollableParams->Get(ArmorAttribute::Vitality), expected.vitality);
        }
        EXPECT_EQ(armors, expected.armor);
        EXPECT_EQ(protections, expected.protection);
    }
}

}  // namespace
