#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <regex>
#include <set>

#include "core/save/persistence.h"
#include "lab/bot/bot.h"
#include "lab/bot/playthrough.h"
#include "modes/challenges/cgm_mission_record.h"
#include "support/game_test.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using Mode = Playthrough::Mode;

constexpr const char* CAMP = "ZeruCampLevel";

/// The lab's autoplay, from `folder`, with what it printed in the storage folder's "log".
int Autoplay(const std::string& folder, std::vector<std::string> arguments) {
    std::vector<std::string> command = {"timeout", "60", "env", "-C", folder, BuiltProgram("greenward-lab")};
    if (arguments.front().starts_with("--data-dir")) {
        command.insert(command.end(), arguments.begin(), arguments.begin() + 2);
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    command.emplace_back("autoplay");
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Process(command, "log").Wait();
}

// A scene that the run's road never comes to, or an option out of its range, is refused before a frame is
// played: the bot would otherwise play on until it is killed.
TEST(RealPrograms, AutoplayRefusesAtOnceWhatItCouldNeverPlay) {
    const Storage::Throwaway storage;
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--until", "Atlantis"}, "--until: there is no scene called Atlantis"},
        {{"--from", "Atlantis", "--until", "Tavern"}, "--from: there is no scene called Atlantis"},
        {{"--until", "Tavern", "--via", "Library", "Atlantis"}, "--via: there is no scene called Atlantis"},
        {{"--until", CAMP}, "--until: the story never comes to ZeruCampLevel, a scene of Adventure Mode"},
        {{"--until", "Tavern", "--via", "ArenaUI"},
         "--via: the story never comes to ArenaUI, a scene of the arena"},
        {{"--mode", "adventure", "--until", "LevelBridge"},
         "--until: Adventure Mode never comes to LevelBridge, a scene of the story"},
        {{"--mode", "practice", "--until", "MainMenuScene"},
         "--until: a run of the practice room ends back at its altar, in Simulacrum, never in MainMenuScene"},
        {{"--mode", "arena", "--until", "ArenaWarehouse"},
         "--until: the arena never comes to ArenaWarehouse, a scene of the endless arena"},
        {{"--mode", "practice", "--until", "TempleArena"},
         "--until: the practice room never comes to TempleArena, a scene of the arena"},
        {{"--mode", "adventure", "--from", "Tavern", "--until", CAMP},
         "--from: Adventure Mode never comes to Tavern, a scene of the story"},
        {{"--mode", "practice", "--from", "LevelBridge", "--until", "Simulacrum"},
         "--from: the practice room never comes to LevelBridge, a scene of the story"},
        {{"--until", "TutorialBackground"}, "--until: TutorialBackground is only ever a background behind"},
        {{"--mode", "adventure", "--until", "BeachRescueScalableBackground"},
         "--until: BeachRescueScalableBackground is only ever a background behind another scene"},
        {{"--until", "Tavern", "--via", "RandomForestEncounterSand"},
         "--via: RandomForestEncounterSand is only ever a background"},
        {{"--from", "RandomForestEncounterScalable", "--landscape", "4"}, "--landscape expects 0 to 3"},
        {{"--from", "RandomForestEncounterScalable", "--landscape", "-1"}, "--landscape expects 0 to 3"},
        {{"--from", "RandomForestEncounterScalable", "--landscape", "sand"}, "--landscape expects 0 to 3"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Autoplay(Storage::Folder(), arguments), EXIT_FAILURE) << message;
        const std::string log = *Storage::Read("log");
        EXPECT_THAT(log, testing::HasSubstr(message));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
}

// The picture of where it stopped outlasts a throwaway storage folder and leaves the current folder alone.
TEST(RealPrograms, AutoplayPutsThePictureOfWhereItStoppedBesideTheRunsData) {
    const Storage::Throwaway storage;
    const std::string here = Storage::Folder() + "/here";
    fs::create_directories(here);
    const std::vector<std::string> road = {"--from", "CreditsScene", "--until", "Yard", "--skip"};

    std::vector<std::string> kept = {"--data-dir", Storage::Folder() + "/run/"};
    kept.insert(kept.end(), road.begin(), road.end());
    EXPECT_EQ(Autoplay(here, kept), EXIT_FAILURE);
    EXPECT_THAT(*Storage::Read("log"), testing::HasSubstr("see " + Storage::Folder() + "/run-stuck.png"));
    EXPECT_TRUE(fs::exists(Storage::Folder() + "/run-stuck.png"));

    EXPECT_EQ(Autoplay(here, road), EXIT_FAILURE);
    std::smatch seen;
    const std::string log = *Storage::Read("log");
    ASSERT_TRUE(std::regex_search(log, seen, std::regex("see (\\S+-stuck\\.png)"))) << log;
    EXPECT_TRUE(fs::exists(seen[1].str()));
    fs::remove(seen[1].str());
    EXPECT_TRUE(fs::is_empty(here));
}

class RoadsEndPlaythrough : public GameTest {};

// What the refusals let through: each mode on its own road, an Adventure made from the story anywhere in the
// story, and the scenes that any run may pass.
TEST_F(RoadsEndPlaythrough, LetsEveryModeBeginAndEndOnItsRoad) {
    const std::tuple<Mode, bool, const char*> cases[] = {
        {Mode::Story, false, "GlobalMap"},
        {Mode::Story, false, "Zeru01"},
        {Mode::Adventure, true, "Zeru02"},
        {Mode::Adventure, false, CAMP},
        {Mode::Adventure, false, "RandomForestEncounterScalable"},
        {Mode::Adventure, false, "BeachRescueScalable"},
        {Mode::Endless, false, "TempleArena"},
        {Mode::Practice, false, "Simulacrum"},
        {Mode::Arena, false, "MainMenuScene"},
    };
    for (const auto& [mode, fromStory, scene] : cases)
        EXPECT_EQ(Playthrough::WhyOutOfReach(mode, fromStory, scene), "") << scene;
}

// Where the road has run out before it came to the scene asked for, the run ends and says so.
TEST_F(RoadsEndPlaythrough, EndsWhereTheRoadRunsOut) {
    const std::pair<Playthrough::Options, const char*> cases[] = {
        {{.from = "CreditsScene", .until = "Yard", .skip = true},
         "the story has come to its end in the main menu without coming to Yard"},
        {{.from = "CreditsScene", .until = "MainMenuScene", .via = {"Library"}, .skip = true},
         "without coming to Library"},
        {{.mode = Mode::Adventure, .from = CAMP, .until = "LevelBridge", .level = 30},
         "Adventure Mode goes round the camp and its missions, and never comes to LevelBridge"},
    };
    for (const auto& [options, said] : cases) {
        World::Reset();
        Playthrough run(options);
        EXPECT_FALSE(run.Run());
        EXPECT_THAT(run.Failure(), testing::HasSubstr(said));
    }
}

class CampChallengesPlaythrough : public GameTest {
protected:
    /// The challenges that the bot ticks for the first mission of a run begun in the camp.
    int FirstMissionsChallenges(int seed) {
        World::Reset();
        Playthrough run({.mode = Mode::Adventure,
                         .from = CAMP,
                         .until = CAMP,
                         .missions = 1,
                         .seed = seed,
                         .skip = true,
                         .level = 30});
        const bool setOut = RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return Playthrough::IsMission(World::SceneName());
            },
            300);
        EXPECT_TRUE(setOut) << "seed " << seed;
        return RoundToInt(Persistence::GetVar(CGMMissionRecord::VarChallenges));
    }
};

// The bot's own rolls, which the run's seed decides, tick the board's challenges: one seed always draws the
// same, and a few seeds draw differently.
TEST_F(CampChallengesPlaythrough, TheSeedDecidesTheChallengesTicked) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 4; ++seed) drawn.insert(FirstMissionsChallenges(seed));
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_EQ(FirstMissionsChallenges(2), FirstMissionsChallenges(2));
}

// At the ends of the seeds' range each seed still draws its own choices: doubled in too narrow a number, the
// largest would wrap round onto -1's.
TEST_F(CampChallengesPlaythrough, TheLargestSeedDrawsChoicesOfItsOwn) {
    const auto firstChoice = [](int seed) { return Bot(0, seed).choices.Next(); };
    EXPECT_NE(firstChoice(std::numeric_limits<int>::max()), firstChoice(-1));
}

}  // namespace
