/*
 * Samples the random helpers thousands of times to compare frequencies with expected shares, and
 * checks the rounding helpers on exact results.
 */
#include <map>

#include "camera_fx/global_vars.h"
#include "core/g.h"
#include "core/misc_utis.h"
#include "support/game_test.h"

namespace {

using HelpersTest = GameTest;

TEST_F(HelpersTest, RatingsFollowTheirWeightsWithinTheBounds) {
    constexpr int ROLLS = 10'000;
    // Weights outside the bounds drop out and the rest share the whole: from 1 to 2, 0.3 and 0.1
    // become 0.75 and 0.25. Crossed bounds, 2 to 1, yield the upper one.
    const struct {
        int min, max;
        std::map<int, float> shares;
    } cases[] = {
        {0, 3, {{0, 0.6f}, {1, 0.3f}, {2, 0.1f}}},
        {1, 2, {{1, 0.75f}, {2, 0.25f}}},
        {2, 3, {{2, 1.f}}},
        {3, 3, {{3, 1.f}}},
        {2, 1, {{1, 1.f}}},
    };
    for (const auto& [min, max, shares] : cases) {
        std::map<int, float> seen;
        for (int i = 0; i < ROLLS; ++i) seen[G::RollRating(min, max)] += 1.f / ROLLS;
        // Counted before the loop below, whose lookups would add a missing rating to the map.
        EXPECT_EQ(seen.size(), shares.size()) << min << " to " << max;
        for (const auto& [rating, share] : shares)
            EXPECT_NEAR(seen[rating], share, 0.02f) << min << " to " << max;
    }
}

TEST_F(HelpersTest, EveryOrderOfAShuffleIsEquallyLikely) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 12'000; ++i) {
        std::vector list{1, 2, 3};
        ++orders[MiscUtis::Shuffle(list)];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 2000, 150);
}

TEST_F(HelpersTest, NegativeValuesSnapDownAndUp) {
    GlobalVars::RoundingStep = 0.25f;
    EXPECT_EQ(MiscUtis::RoundStep(-0.3f), -0.5f);
    EXPECT_EQ(MiscUtis::RoundStep2(-0.3f), -0.25f);
}

}  // namespace
