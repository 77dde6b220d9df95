/*
 * Lets a bot play the mines from the entrance to the map and checks the scenes visited, the
 * progress gained and the return after a death. FromTheMouth fixes the route for each run, and
 * LeaveByTheMap has to run on every frame to bend the exit towards the map.
 */
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "levels/story_script.h"
#include "support/game_test.h"

namespace {

using enum CharClass;

class MinesPlaythrough : public GameTest, public testing::WithParamInterface<Playthrough::Options> {
protected:
    static Playthrough::Options FromTheMouth(Playthrough::Options options) {
        options.from = "MinesEntrance";
        options.until = "GlobalMap";
        options.level = 6;
        return options;
    }

    /// The lift shaft below is a scene of its own, so here the way on from the dark mine leads to the map.
    static void LeaveByTheMap() {
        const Ref<LevelSettings> level = LevelSettings::Instance;
        // Only this one destination is replaced, so the way from the entrance into the dark mine
        // stays as it is.
        if (level && level->NextLevelPath == "MinesShaft") level->NextLevelPath = "GlobalMap";
    }
};

TEST_P(MinesPlaythrough, LeadsFromTheMouthThroughTheDarkGalleries) {
    Playthrough run(FromTheMouth(GetParam()));
    run.onFrame = LeaveByTheMap;
    const float progress = Persistence::GetPData(0)->gameDonePercentage;
    ASSERT_TRUE(run.Run()) << run.Failure();

    std::vector<std::string> scenes;
    for (const Playthrough::Visit& visit : run.Visits()) scenes.push_back(visit.scene);
    EXPECT_EQ(scenes, (std::vector<std::string>{"MinesEntrance", "MinesDark", "GlobalMap"}));
    EXPECT_EQ(Persistence::GetPData(0)->gameDonePercentage, progress + 1);
}

TEST_F(MinesPlaythrough, OneWhoFallsToTheGhoulsComesBackToTheDarkMine) {
    Playthrough run(FromTheMouth({.charClass = Rogue, .seed = 9}));
    bool fallen = false;
    run.onFrame = [&] {
        LeaveByTheMap();
        if (fallen || World::SceneName() != "MinesDark" || !LevelSettings::AnyAlive()) return;
        // A hero who blocks or dodges is struck again.
        StoryScript::KnockOut(StoryScript::Player());
        // Stays false while he survives the blow, so the next frame strikes again; once true, it
        // spares him after his return.
        fallen = StoryScript::Player()->CurrentLife <= 0;
    };
    ASSERT_TRUE(run.Run()) << run.Failure();
    EXPECT_TRUE(fallen);
    // Coming back after a death adds no visit; the death is counted on the visit to the same
    // scene.
    ASSERT_EQ(run.Visits().size(), 3);
    EXPECT_EQ(run.Visits()[1].scene, "MinesDark");
    EXPECT_GT(run.Visits()[1].deaths, 0);
}

const Playthrough::Options PARTIES[] = {
    {.charClass = Warrior, .difficulty = 1, .seed = 7},
    {.charClass = Mage, .players = 2, .difficulty = 0, .seed = 8},
};
INSTANTIATE_TEST_SUITE_P(Mines, MinesPlaythrough, testing::ValuesIn(PARTIES), [](const auto& party) {
    // Gives the test names Warrior and MageAndFriend.
    return fmt::format("{}{}", EnumName(party.param.charClass), party.param.players == 2 ? "AndFriend" : "");
});

}  // namespace
