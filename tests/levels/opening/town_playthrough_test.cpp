/*
 * Lets the bot walk through the town three times with two players, from different stages of the
 * smith's and the witch's errands. Each visit sets both stages, loads the scene afresh and steps
 * the bot until the level finishes, then compares the stages reached.
 */
#include "core/level_settings.h"
#include "lab/bot/playthrough.h"
#include "levels/opening/ls_town_script.h"
#include "support/game_test.h"

namespace {

using TownPlaythrough = GameTest;
using Smith = LS_Town_Script::SmithStage;
using Witch = LS_Town_Script::WitchStage;

TEST_F(TownPlaythrough, EveryErrandCanBeRunOnFootAndTheVillageLeft) {
    // Columns are smith and witch before, then smith and witch after.
    const std::tuple<Smith, Witch, Smith, Witch> visits[] = {
        {Smith::NotMet, Witch::Nursing, Smith::AwaitsOre, Witch::Nursing},
        {Smith::OreFound, Witch::Nursing, Smith::Forging, Witch::AwaitsRoots},
        {Smith::Forging, Witch::RootsFound, Smith::Trading, Witch::Trading},
    };
    Playthrough::Options options;
    options.from = "FriendlyTown";
    options.players = 2;
    Playthrough play(options);
    RunFrames(1);
    for (const auto& [smith, witch, smithAfter, witchAfter] : visits) {
        LS_Town_Script::SetStage(smith);
        LS_Town_Script::SetStage(witch);
        World::LoadSceneNow("FriendlyTown");
        // Stops after 10800 frames, so a bot that gets stuck fails the check below instead of
        // hanging the run.
        for (int frame = 0; frame < 3 * 60 * 60 && !LevelSettings::IsFinishing(); ++frame) {
            play.Observe();
            play.PressButtons();
            RunFrames(1);
        }
        EXPECT_TRUE(LevelSettings::IsFinishing());
        EXPECT_EQ(LS_Town_Script::GetSmithStage(), smithAfter);
        EXPECT_EQ(LS_Town_Script::GetWitchStage(), witchAfter);
    }
}

}  // namespace
