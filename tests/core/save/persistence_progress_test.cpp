/*
 * Feeds experience to AddExpInternal near and beyond the top level, and checks that level and
 * remaining points stay in range even for a gain of INT_MAX.
 */
#include <climits>

#include "core/save/persistence.h"
#include "items/level_exp.h"
#include "support/game_test.h"

namespace {

using ProgressTest = GameTest;

TEST_F(ProgressTest, LevelsStopAtTheTopOfTheRange) {
    World::Instantiate(Template("kits/persistence"));
    constexpr int TOP = LevelExp::MAX_LEVEL;
    const int lastStep = LevelExp::GetExpForLvl(TOP);
    // At the top level the points stop at lastStep - 1. A level of -5 counts as 0, so 100 points
    // bring it exactly to level 1 with none left.
    const struct {
        int level, exp, gained;
        int level2, exp2;
    } cases[] = {
        {TOP - 1, lastStep - 1, 1, TOP, 0},
        {TOP - 1, 0, INT_MAX, TOP, lastStep - 1},
        {TOP, 0, INT_MAX, TOP, lastStep - 1},
        {TOP, lastStep - 1, lastStep, TOP, lastStep - 1},
        // A level from elsewhere is taken into the range.
        {INT_MAX, 0, 1000, TOP, 1000},
        {-5, 0, 100, 1, 0},
    };
    for (const auto& [level, exp, gained, level2, exp2] : cases) {
        PersData& record = *Persistence::GetPData(0);
        record.charLevel = level;
        record.Exp = exp;
        Persistence::Instance->CGMExp = 0;
        Persistence::AddExpInternal(0, gained);
        EXPECT_EQ(std::pair(record.charLevel, record.Exp), std::pair(level2, exp2)) << level << " " << gained;
    }
}

}  // namespace
