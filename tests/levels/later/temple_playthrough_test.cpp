/*
 * Lets the Playthrough bot play the temple from its gates to the map, and checks the scenes
 * visited, the story progress and the weapon property gained. Options choose the party, the seed
 * and the stretch of scenes. The onFrame hook lets a test knock a hero out in the middle of a run.
 * Run has to finish before Visits is read, and the saved results are then taken from Persistence.
 */
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_level_temple03.h"
#include "levels/story_script.h"
#include "support/fall_in_a_played_scene.h"
#include "support/game_test.h"

namespace {

using enum CharClass;

// One fixture serves both TEST_P and TEST_F. GetParam works only in the first kind, so the TEST_F
// cases build their own options.
class TemplePlaythrough : public GameTest, public testing::WithParamInterface<Playthrough::Options> {
protected:
    static Playthrough::Options FromTheGates(Playthrough::Options options) {
        options.from = "LevelTemple";
        options.until = "GlobalMap";
        options.level = 17;
        return options;
    }
};

TEST_P(TemplePlaythrough, LeadsDownTheLiftToDovIrezizAndTheFirstHuntersName) {
    Playthrough run(FromTheGates(GetParam()));
    // Read before Run, since the check below is relative: one step for each of the three temple
    // scenes makes progress + 3.
    const float progress = Persistence::GetPData(0)->gameDonePercentage;
    ASSERT_TRUE(run.Run()) << run.Failure();

    std::vector<std::string> scenes;
    for (const Playthrough::Visit& visit : run.Visits()) scenes.push_back(visit.scene);
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"LevelTemple", "LevelTemple02", "LevelTemple03", "GlobalMap"}));
    EXPECT_EQ(Persistence::GetPData(0)->gameDonePercentage, progress + 3);
    for (int player = 0; player < GetParam().players; ++player) {
        const std::vector<WeaponRollAttribute>& properties =
            Persistence::GetPData(player)->WeaponRollAttributes;
        // Exactly one is required, so a property handed out twice fails as well as a missing one.
        EXPECT_EQ(std::ranges::count(properties, WeaponRollAttribute::DovIreziz), 1) << player;
    }
    EXPECT_EQ(Persistence::GetVar(LS_LevelTemple03::sOldHunterAnswer), 1);
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.Ruins02"), 1);
}

// A hero who falls comes back to the scene where he fell, wherever in the temple that is.
TEST_F(TemplePlaythrough, OneWhoFallsComesBackToTheSameSceneAndGoesOn) {
    const std::string scenes[] = {"LevelTemple", "LevelTemple02", "LevelTemple03"};
    for (size_t visit = 0; visit < std::size(scenes); ++visit) {
        SCOPED_TRACE(scenes[visit]);
        Playthrough run(FromTheGates({.charClass = Archer, .seed = 5 + static_cast<int>(visit)}));
        bool fallen = false;
        run.onFrame = [&] {
            // The hook runs again and again, so it waits for the right scene with someone alive in
            // it, and stops after one success.
            if (fallen || World::SceneName() != scenes[visit] || !LevelSettings::AnyAlive()) return;
            StoryScript::KnockOut(StoryScript::Player());
            // The flag follows the life that is left, so a knock-out that had no effect is tried
            // again on a later frame.
            fallen = StoryScript::Player()->CurrentLife <= 0;
        };
        ASSERT_TRUE(run.Run()) << run.Failure();
        EXPECT_TRUE(fallen);
        // Coming back after a fall adds no visit: the scenes remain three plus the map, and the
        // fall shows in the deaths of its own visit.
        ASSERT_EQ(run.Visits().size(), 4);
        EXPECT_EQ(run.Visits()[visit].scene, scenes[visit]);
        EXPECT_GT(run.Visits()[visit].deaths, 0);
        EXPECT_EQ(run.Visits().back().scene, "GlobalMap");
    }
}

// The tombs play three scenes of their own: the lift down, the golems called up at the chasm, and Dov'Ireziz
// taken in with the mage coming after. Heroes who fall while one plays come back and go on.
TEST_F(TemplePlaythrough, HeroesWhoFallWhileTheTombsPlayAScenePickUpAgainAndGoOn) {
    for (const int scene : {1, 2, 3}) {
        for (const int players : {1, 2}) {
            SCOPED_TRACE(fmt::format("scene {} with {}", scene, players));
            // Clears the world between the six combinations of scene and party, so that none
            // starts in what the last one left.
            World::Reset();
            Playthrough run({.from = "LevelTemple03",
                             .until = "GlobalMap",
                             .charClass = Rogue,
                             .players = players,
                             .seed = 3,
                             .level = 18});
            bool fallen = false;
            run.onFrame = FallInAPlayedScene("LevelTemple03", scene, fallen);
            ASSERT_TRUE(run.Run()) << run.Failure();
            EXPECT_TRUE(fallen);
            ASSERT_EQ(run.Visits().size(), 2);
            // With two heroes the fall still counts as one death.
            EXPECT_EQ(run.Visits()[0].deaths, 1);
            EXPECT_EQ(std::ranges::count(Persistence::GetPData(0)->WeaponRollAttributes,
                                         WeaponRollAttribute::DovIreziz),
                      1);
        }
    }
}

const Playthrough::Options PARTIES[] = {
    {.charClass = Rogue, .difficulty = 1, .seed = 3},
    {.charClass = Warrior, .players = 2, .difficulty = 0, .seed = 4},
};
// Test names must be unique within the suite. These parties give Rogue and WarriorAndFriend.
INSTANTIATE_TEST_SUITE_P(Temple, TemplePlaythrough, testing::ValuesIn(PARTIES), [](const auto& party) {
    return fmt::format("{}{}", EnumName(party.param.charClass), party.param.players == 2 ? "AndFriend" : "");
});

}  // namespace
