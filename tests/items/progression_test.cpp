/*
 * Checks the rules of progression against the data itself: that the perks form connected trees
 * covering the whole perk table, and that each level asks for the right experience and shows it in
 * the right form.
 */
#include <gtest/gtest.h>

#include <climits>

#include "items/level_exp.h"
#include "items/perks_data.h"

namespace {

TEST(SkillTree, EveryPerkCanBeReachedFromTheRootOfItsOwnTree) {
    size_t total = 0;
    for (const CharClass hero : {CharClass::Warrior, CharClass::Rogue, CharClass::Mage, CharClass::Archer}) {
        const std::vector<Perks> perks = PerksData::OfClass(hero);
        total += perks.size();
        for (const Perks perk : perks) {
            SCOPED_TRACE(EnumName(perk));
            const PerkDesc& desc = PerksData::GetDesc(perk);
            EXPECT_EQ(desc.perk, perk);
            // Only a perk of level 0 may stand without requirements. As each requirement lies one
            // level lower in the same tree, following them down must end at a root.
            EXPECT_EQ(desc.requirements.empty(), desc.level == 0);
            for (const Perks needed : desc.requirements) {
                EXPECT_EQ(std::ranges::count(perks, needed), 1);
                EXPECT_EQ(PerksData::GetDesc(needed).tree, desc.tree);
                EXPECT_EQ(PerksData::GetDesc(needed).level, desc.level - 1);
            }
        }
    }
    // The sum catches a perk that no hero's list holds.
    EXPECT_EQ(total, PerksData::data.size());
    EXPECT_TRUE(PerksData::OfClass(CharClass::Shifter).empty());
}

TEST(LevelExp, TheTextShowsWhatTheNextLevelNeeds) {
    const struct {
        // `level` is the level already reached: 24 shows the 580 that level 25 needs. From 1000
        // on, amounts are rounded up to a tenth of a thousand, so 1001 reads 1.1k and 12345 reads
        // 12.4k.
        int exp, level;
        const char* text;
    } cases[] = {
        {0, 0, "0/100"},       {5, 24, "5/580"},      {5, 25, "5/700"},      {899, 29, "899/900"},
        {950, 30, "950/1.1k"}, {1000, 40, "1k/1.6k"}, {1001, 89, "1.1k/4k"}, {12345, 59, "12.4k/2.5k"},
    };
    for (const auto& [exp, level, text] : cases) EXPECT_EQ(LevelExp::GenString(exp, level), text);
}

TEST(LevelExp, WhatEachLevelNeeds) {
    const std::pair<int, int> cases[] = {
        {1, 100}, {25, 580}, {26, 700}, {31, 1050}, {32, 1100}, {LevelExp::MAX_LEVEL, 4'999'500},
    };
    for (const auto& [level, exp] : cases) EXPECT_EQ(LevelExp::GetExpForLvl(level), exp) << level;
    // Past the ends of the range, as the level-up of the highest level asks.
    EXPECT_EQ(LevelExp::GetExpForLvl(INT_MAX), LevelExp::GetExpForLvl(LevelExp::MAX_LEVEL));
    EXPECT_EQ(LevelExp::GetExpForLvl(INT_MIN), 0);
}

}  // namespace
