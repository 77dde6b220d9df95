/*
 * Rolls items a few hundred times for each case and compares the distinct results with the ones
 * expected, for which rows drop, how strong they are and what they are called. The game mode is
 * shared state: SetMode and BeginArenaRun change what later rolls in the same test give, so the
 * order of the checks matters.
 */
#include <set>

#include "items/item_database.h"
#include "support/mode_test.h"
#include "text/localization.h"

namespace {

using enum ItemSubtypes;
using Rows = std::vector<ItemSubtypes>;
using Drops = std::set<ItemSubtypes>;

const Rows POTIONS = ItemFullDesc::GetHealingSubtypes();

class ItemTest : public ModeTest {
protected:
    // Comparing the whole set catches a row that should not drop as well as one that never does.
    // An empty `wanted` or `excluded` sets no limit.
    static Drops DropsAt(int tier, const Rows& wanted = {}, const Rows& excluded = {}) {
        Drops drops;
        for (int i = 0; i < 200; ++i) {
            const auto item = ItemFullDesc::Roll(CharClass::Mage, {}, tier, 0, 2, wanted, excluded);
            drops.insert(static_cast<ItemSubtypes>(item->Subtype));
        }
        return drops;
    }
};

TEST_F(ItemTest, CandidatesFollowTheTierTheModeAndTheCaller) {
    const Rows everywhere = {Diary, SatchelOfNunra, TacticsBook, Aquamarine, CrystalShard, HeartOfStone};
    EXPECT_EQ(DropsAt(40, {}, everywhere), (Drops{HealingMixture, TornOutEye}));
    EXPECT_EQ(DropsAt(15, {}, everywhere), (Drops{HealingDraft, HealingEssence, LuckyCharm}));
    // Asking for rows overrides the tier: all three potions come at tier 0, where an open draw
    // gives only HealingDraft. Two lines down, a wanted row also wins over its own exclusion.
    EXPECT_EQ(DropsAt(0, POTIONS).size(), 3u);
    EXPECT_EQ(DropsAt(-3, {}, everywhere), (Drops{HealingDraft, LuckyCharm}));
    EXPECT_EQ(DropsAt(0, {Diary}, {Diary}), Drops{Diary});

    SetMode(GameMode::Challenges);
    EXPECT_EQ(DropsAt(47, {}, everywhere), (Drops{HealingEssence, LuckyCharm, TornOutEye}));
    EXPECT_EQ(DropsAt(47, POTIONS), Drops{HealingEssence});
    // Of all the potions only HealingEssence came at this level, but a list without it still
    // yields both of its rows.
    EXPECT_EQ(DropsAt(47, {HealingDraft, HealingMixture}), (Drops{HealingDraft, HealingMixture}));

    BeginArenaRun();
    EXPECT_EQ(DropsAt(30, {}, POTIONS),
              (Drops{LuckyCharm, TornOutEye, SatchelOfNunra, Aquamarine, HeartOfStone}));
    EXPECT_EQ(DropsAt(30, {Diary}), Drops{Diary});
}

TEST_F(ItemTest, ValuesAndNamesFollowRarityAndMode) {
    const struct {
        GameMode mode;
        ItemSubtypes row;
        int tier, rarity, least, most;
        const char* name;
    } cases[] = {
        {GameMode::Classic, HealingDraft, 0, 0, 71, 80, "Healing Draft"},
        {GameMode::Classic, Aquamarine, 0, 1, 4, 5, "Good Aquamarine"},
        {GameMode::Classic, Aquamarine, 0, 3, 6, 10, "Rare Aquamarine"},
        {GameMode::Challenges, HealingDraft, 30, 0, 47, 53, "Healing Draft"},
        {GameMode::Challenges, LuckyCharm, 90, 0, 133, 143, "Lucky Charm"},
        {GameMode::Challenges, Diary, 90, 2, 71, 80, "Rare Diary"},
    };
    for (const auto& [mode, row, tier, rarity, least, most, name] : cases) {
        SetMode(mode);
        std::set<int> values;
        for (int i = 0; i < 200; ++i) {
            const auto item = ItemFullDesc::Roll(CharClass::Mage, {}, tier, rarity, rarity, {row});
            ASSERT_EQ(item->Name, name);
            // Rarity 3 is rolled too, for Aquamarine, yet an item's rating stops at 2, which is
            // why that case is called "Rare".
            ASSERT_LE(item->Rating, 2);
            values.insert(item->PerkValue);
        }
        // The set is sorted, so its ends are the smallest and largest values drawn, and both must
        // turn up within the 200 rolls.
        EXPECT_EQ(*values.begin(), least) << name;
        EXPECT_EQ(*values.rbegin(), most) << name;
    }
}

TEST_F(ItemTest, ARussianNameHasOneCapital) {
    Localization::currentLang = Localization::Lang::RU;
    EXPECT_EQ(ItemFullDesc::Roll(CharClass::Mage, {}, 0, 0, 0, {HealingDraft})->Name, "Целебный отвар");
    EXPECT_EQ(ItemFullDesc::Roll(CharClass::Mage, {}, 0, 2, 2, {HealingDraft})->Name,
              "Редкий целебный отвар");
}

}  // namespace
