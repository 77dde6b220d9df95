/*
 * Lets the bot play two level 3 heroes from Level2 until FriendlyTown and reports its failure if
 * it gets stuck.
 */
#include "lab/bot/playthrough.h"
#include "support/game_test.h"

namespace {

using ShipPlaythrough = GameTest;

TEST_F(ShipPlaythrough, TwoHeroesGetFromTheBowToTheVillage) {
    Playthrough::Options options;
    options.from = "Level2";
    options.until = "FriendlyTown";
    options.players = 2;
    options.level = 3;
    Playthrough play(options);
    EXPECT_TRUE(play.Run()) << play.Failure();
}

}  // namespace
