/*
 * Lets the bot play from the village gate until Level2, once with a Warrior alone and once with a
 * Mage and a second player. Each pair of values sets class and player count, and the run must
 * leave progress at 2.
 */
#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "support/game_test.h"

namespace {

class VillagePlaythrough : public GameTest, public testing::WithParamInterface<std::pair<CharClass, int>> {};

TEST_P(VillagePlaythrough, LeadsFromTheGateToTheShip) {
    Playthrough::Options options;
    options.from = "VillageAttack";
    options.until = "Level2";
    std::tie(options.charClass, options.players) = GetParam();
    Playthrough play(options);
    ASSERT_TRUE(play.Run()) << play.Failure();
    EXPECT_EQ(Persistence::GetPData(0)->gameDonePercentage, 2);
}

INSTANTIATE_TEST_SUITE_P(Heroes, VillagePlaythrough,
                         testing::Values(std::pair{CharClass::Warrior, 1}, std::pair{CharClass::Mage, 2}));

}  // namespace
