#include <filesystem>

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/platform/storage.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_zeru01_5.h"
#include "support/game_test.h"

namespace {

using enum CharClass;
using Scenes = std::vector<std::string>;

class ZeruDuelPlaythrough : public GameTest {
protected:
    static Scenes ScenesOf(const Playthrough& run) {
        Scenes scenes;
        for (const Playthrough::Visit& visit : run.Visits()) {
            if (visit.scene != "LangSelect" && visit.scene != "MainMenuScene") scenes.push_back(visit.scene);
        }
        return scenes;
    }
};

// The fall comes at the first guards by the chasm, after the duels; the heroes come back to the plain and the
// level's one step of the story is counted once.
TEST_F(ZeruDuelPlaythrough, OneWhoFallsOnTheWayToTheChasmComesBackToTheDuelsAndGoesOn) {
    for (const int players : {1, 2}) {
        SCOPED_TRACE(players);
        World::Reset();
        Playthrough run({.from = "Zeru01_5",
                         .until = "Zeru02",
                         .charClass = Mage,
                         .players = players,
                         .difficulty = 1,
                         .seed = 7 + players,
                         .level = 19});
        bool fallen = false;
        int duels = 0;
        run.onFrame = [&] {
            const Ref<LS_Zeru01_5> level = LevelScript::Instance.As<LS_Zeru01_5>();
            if (level && level->IsEncounterActive()) duels += 1;
            if (fallen || World::SceneName() != "Zeru01_5" || !LevelSettings::AnyAlive()) return;
            StoryScript::KnockOut(StoryScript::Player());
            fallen = StoryScript::Player()->CurrentLife <= 0;
        };
        const float progress = Persistence::GetPData(0)->gameDonePercentage;
        ASSERT_TRUE(run.Run()) << run.Failure();
        EXPECT_TRUE(fallen);
        ASSERT_EQ(run.Visits().size(), 2u);
        EXPECT_EQ(run.Visits()[0].scene, "Zeru01_5");
        EXPECT_GT(run.Visits()[0].deaths, 0);
        EXPECT_GT(duels, 0);
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        EXPECT_EQ(Persistence::GetPData(0)->gameDonePercentage, progress + 1);
    }
}

// Coming out of the assault saves the story at the duels, and the next start continues from there.
TEST_F(ZeruDuelPlaythrough, TwoWhoQuitAtTheDuelsContinueFromThem) {
    Playthrough quit({.from = "Zeru01", .until = "Zeru01_5", .charClass = Rogue, .players = 2, .level = 19});
    ASSERT_TRUE(quit.Run()) << quit.Failure();
    RunSeconds(2);
    // A game begun in the middle saves beside the players' slots; put it where a story that came this far
    // by the road would have saved.
    const std::filesystem::path folder = Storage::Folder();
    std::filesystem::copy_file(folder / "debug/saveslot0.dat", folder / "saveslot0.dat",
                               std::filesystem::copy_options::overwrite_existing);

    World::Reset();
    Playthrough resume({.until = "Zeru02", .charClass = Rogue, .players = 2, .resume = true});
    ASSERT_TRUE(resume.Run()) << resume.Failure();
    EXPECT_EQ(ScenesOf(resume), (Scenes{"Zeru01_5", "Zeru02"}));
    EXPECT_EQ(Persistence::GetNumPlayers(), 2);
}

}  // namespace
