/*
 * Sends bot-driven heroes through whole missions and judges each run by what is left in
 * Persistence and in the list of visits. The parameterised test plays every row of a table to
 * victory, then compares the gems with the challenges that were drawn. The defeat tests hook into
 * each frame of the run, fell the hero once at a chosen moment, and expect the camp to come next.
 * In all of them a Playthrough is set up first, given its hook if it needs one, then run, and its
 * visits are read only after the run has succeeded.
 */
#include "ai/ai_game_manager.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "levels/story_script.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/challenges/cgm_mission_record.h"
#include "support/fall_in_a_played_scene.h"
#include "support/game_test.h"

namespace {

using enum CharClass;
using Challenge = CGMChallenges;

constexpr std::string_view CAMP = "ZeruCampLevel";

// One row of the table. The test overwrites mode, from, until and level in the party, so a row
// sets only what differs: class, number of players and seed.
struct Sortie {
    std::string mission;
    Playthrough::Options party;
    /// The gates are held for two rotations, which teach more than a level.
    int levelAfter = 31;
};

class MissionPlaythrough : public GameTest, public testing::WithParamInterface<Sortie> {};

// Counts how many of the given kinds are set in the flags. With NoHeal and Confusion drawn, the
// blue pair gives 1, the yellow pair 1 and the red one 0.
int Gems(CGMChallenges played, std::initializer_list<CGMChallenges> kinds) {
    return static_cast<int>(std::ranges::count_if(kinds, [&](auto kind) { return HasFlag(played, kind); }));
}

// The seeds are chosen for the challenges that they draw, so that each of the five is played at least once
// alone and once by two.
TEST_P(MissionPlaythrough, TheHeroesWinTheMissionWithTheChallengesDrawnAndGoBackToTheCamp) {
    Playthrough::Options options = GetParam().party;
    options.mode = Playthrough::Mode::Adventure;
    options.from = GetParam().mission;
    options.until = CAMP;
    options.level = 30;
    Playthrough run(options);
    ASSERT_TRUE(run.Run()) << run.Failure();

    // One visit to the mission and one to the camp. A retry or a detour would add another, and the
    // checks below index the first.
    ASSERT_EQ(run.Visits().size(), 2u);
    EXPECT_EQ(run.Visits()[0].deaths, 0);
    EXPECT_EQ(run.Visits()[0].level, GetParam().levelAfter);
    const auto played =
        static_cast<CGMChallenges>(RoundToInt(Persistence::GetVar(CGMMissionRecord::VarChallenges)));
    // With no challenge drawn, the gem checks below would compare zero with zero and prove
    // nothing.
    EXPECT_NE(played, Challenge::None);
    EXPECT_EQ(Persistence::GetVar("CGM.blue"), Gems(played, {Challenge::NoHeal, Challenge::NoSignatures}));
    EXPECT_EQ(Persistence::GetVar("CGM.yellow"),
              Gems(played, {Challenge::EnemiesDoubleTough, Challenge::Confusion}));
    EXPECT_EQ(Persistence::GetVar("CGM.red"), Gems(played, {Challenge::Untouchable}));
}

const Sortie SORTIES[] = {
    {"MinesEntranceScalable", {.charClass = Warrior, .seed = 71}},
    {"MinesEntranceScalable", {.charClass = Rogue, .players = 2, .seed = 3}},
    {"LevelElevatorScalable", {.charClass = Archer, .seed = 41}},
    {"LevelElevatorScalable", {.charClass = Mage, .players = 2, .seed = 11}},
    {"LevelShipScalable", {.charClass = Warrior, .seed = 37}},
    {"LevelShipScalable", {.charClass = Archer, .players = 2, .seed = 45}},
    {"OldDudeScalable", {.charClass = Rogue, .seed = 4}},
    {"OldDudeScalable", {.charClass = Warrior, .players = 2, .seed = 10}},
    {"MinesScalable", {.charClass = Mage, .seed = 16}},
    {"MinesScalable", {.charClass = Rogue, .players = 2, .seed = 40}},
    {"LevelBridgeScalable", {.charClass = Warrior, .seed = 4}},
    {"LevelBridgeScalable", {.charClass = Archer, .players = 2, .seed = 14}},
    {"TavernScalable", {.charClass = Rogue, .seed = 16}},
    {"TavernScalable", {.charClass = Warrior, .players = 2, .seed = 23}},
    {"BeachRescueScalable", {.charClass = Mage, .seed = 6}},
    {"BeachRescueScalable", {.charClass = Rogue, .players = 2, .seed = 7}},
    {"LevelRuins01Scalable", {.charClass = Mage, .seed = 5}},
    {"LevelRuins01Scalable", {.charClass = Archer, .players = 2, .seed = 6}},
    {"ZeruSiegeScalable", {.charClass = Warrior, .seed = 118}},
    {"ZeruGatesScalable", {.charClass = Warrior, .players = 2, .seed = 10}, 31},
    {"RandomForestEncounterScalable", {.charClass = Rogue, .seed = 37}},
    {"RandomForestEncounterScalable", {.charClass = Archer, .players = 2, .seed = 15}},
    {"RandomForestSkirmishScalable", {.charClass = Mage, .seed = 17}},
    {"RandomForestSkirmishScalable", {.charClass = Warrior, .players = 2, .seed = 16}},
};
// The names must be unique within the suite, so the same mission, class and party size cannot
// stand in two rows, even with different seeds. The second row becomes
// MinesEntranceScalableRogueAndFriend.
INSTANTIATE_TEST_SUITE_P(Missions, MissionPlaythrough, testing::ValuesIn(SORTIES), [](const auto& sortie) {
    return fmt::format("{}{}{}", sortie.param.mission, EnumName(sortie.param.party.charClass),
                       sortie.param.party.players == 2 ? "AndFriend" : "");
});

using DefeatPlaythrough = GameTest;

// A defeat goes back to the Challenges file that was written as the heroes set out, and so to the camp.
TEST_F(DefeatPlaythrough, AHeroWhoFallsInAMissionIsBackInTheCampWithNothingThatItGave) {
    for (const char* mission :
         {"MinesEntranceScalable", "LevelElevatorScalable", "LevelBridgeScalable", "TavernScalable",
          "BeachRescueScalable", "ZeruSiegeScalable", "ZeruGatesScalable", "LevelRuins01Scalable"}) {
        SCOPED_TRACE(mission);
        World::Reset();
        Playthrough run(
            {.mode = Playthrough::Mode::Adventure, .from = mission, .until = std::string(CAMP), .level = 30});
        bool fallen = false;
        // The scene is checked as well as the fight, so that the hero falls in the mission itself.
        // The flag makes it happen once; the hook runs on every frame and would otherwise strike
        // again.
        run.onFrame = [&] {
            if (!fallen && World::SceneName() == mission && AIGameManager::IsFighting()) {
                fallen = true;
                StoryScript::Player()->Spike(0);
            }
        };
        ASSERT_TRUE(run.Run()) << run.Failure();
        // Tells a run in which no fight ever began from one whose fall was not counted.
        EXPECT_TRUE(fallen);
        EXPECT_EQ(run.Visits().at(0).deaths, 1);
        // The level that the run began with: whatever was learnt before the fall is gone.
        EXPECT_EQ(Persistence::GetPData(0)->charLevel, 30);
        EXPECT_EQ(Persistence::GetVar(CGMMissionRecord::VarChallenges), 0) << "written after the save";
        EXPECT_EQ(Persistence::GetVar("CGM.blue") + Persistence::GetVar("CGM.yellow"), 0);
    }
}

// The Old Temple plays two scenes before its last: the mage's duel with the Weaver and the roots rising at
// the keep. A hero who falls while one plays is back in the camp.
TEST_F(DefeatPlaythrough, AHeroWhoFallsWhileTheOldTemplePlaysASceneIsBackInTheCamp) {
    constexpr const char* MISSION = "LevelRuins01Scalable";
    for (const int scene : {1, 2}) {
        SCOPED_TRACE(scene);
        World::Reset();
        Playthrough run({.mode = Playthrough::Mode::Adventure,
                         .from = MISSION,
                         .until = std::string(CAMP),
                         .seed = 3,
                         .level = 30});
        bool fallen = false;
        // The flag is shared with the hook, so it must outlive the run.
        run.onFrame = FallInAPlayedScene(MISSION, scene, fallen);
        ASSERT_TRUE(run.Run()) << run.Failure();
        EXPECT_TRUE(fallen);
        EXPECT_EQ(run.Visits().at(0).deaths, 1);
        // The first visit is the mission, the second must be the camp, not the mission over again.
        EXPECT_EQ(run.Visits().at(1).scene, CAMP);
    }
}

}  // namespace
