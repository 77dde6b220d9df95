#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "support/game_test.h"

namespace {

class ZeruPlaythrough : public GameTest {};

// Heroes who have won Dov'Ireziz go from the map to the camp, hear Zeveda out, take the road to the gate and
// fight on past the duels to the Fissure, where the arch-mage waits.
TEST_F(ZeruPlaythrough, FromTheMapThroughTheBriefingTheAssaultAndTheDuels) {
    for (const int players : {1, 2}) {
        World::Reset();
        Playthrough run(
            {.from = "GlobalMap", .until = "Zeru02", .players = players, .difficulty = 1, .level = 19});
        const float progress = Persistence::GetPData(0)->gameDonePercentage;
        ASSERT_TRUE(run.Run()) << run.Failure();
        std::vector<std::string> visited;
        for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
        EXPECT_EQ(visited,
                  (std::vector<std::string>{"GlobalMap", "ZeruEntrance", "Zeru01", "Zeru01_5", "Zeru02"}));
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        EXPECT_EQ(Persistence::GetPData(0)->gameDonePercentage, progress + 2) << players;
    }
}

}  // namespace
