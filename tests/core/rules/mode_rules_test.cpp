#include "core/rules/mode_rules.h"

#include "support/mode_test.h"

namespace {

using ModeRulesTest = ModeTest;

// The mode is set in several places, the menu, the saves, the lab and tests among them, all by writing it
// straight into the hub; the rules must follow each such write at once, back and forth.
TEST_F(ModeRulesTest, FollowTheModeAsItIsSet) {
    const struct {
        GameMode mode;
        float multiplierAt60;
        bool own;
    } cases[] = {{GameMode::Classic, 1, false},
                 {GameMode::Challenges, 2.5f, true},
                 {GameMode::Arena, 1, false},
                 {GameMode::Challenges, 2.5f, true},
                 {GameMode::Classic, 1, false}};
    for (const auto& c : cases) {
        SetMode(c.mode);
        const ModeRules& rules = ModeRules::Current();
        EXPECT_FLOAT_EQ(rules.LevelMultiplier(60), c.multiplierAt60) << static_cast<int>(c.mode);
        EXPECT_EQ(rules.DovirezizInPlay(), c.own);
        EXPECT_EQ(rules.RollsGearByLevel(), c.own);
        EXPECT_EQ(rules.PotionTier(47), c.own ? 17 : 47);
    }
}

TEST_F(ModeRulesTest, AnArenaRunIsKnownInEitherMode) {
    for (const GameMode mode : {GameMode::Classic, GameMode::Challenges}) {
        SetMode(mode);
        ArenaPersistence::Instance = nullptr;
        EXPECT_FALSE(ModeRules::ArenaRunGoes());
        BeginArenaRun();
        EXPECT_TRUE(ModeRules::ArenaRunGoes());
    }
}

}  // namespace
