/*
 * Plays the story with an automated run and compares the scenes it visited with an expected road.
 * Each test fills in the run's options, such as where to start, where to stop, who plays and
 * whether to resume, then calls Run and reads the recorded visits together with the progress in
 * save slot 0. Some tests hook into every frame to make the heroes fall in a fight. Others chain
 * runs with a world reset between them, so each resumed run depends on what the one before it left
 * behind.
 */
#include "ai/ai_game_manager.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "levels/opening/ls_town_script.h"
#include "levels/story_script.h"
#include "support/game_test.h"
#include "support/main_road.h"
#include "text/localization.h"

namespace {

using enum CharClass;
using Scenes = std::vector<std::string>;

// clang-format off
const Scenes STORY = {
    "IntroCutscene", "Tutorial", "VillageAttack", "Resurrection", "NightVillage", "Level2", "CrystalExplosion",
    "Shore", "FriendlyTown", "GlobalMap", "ForestEncounter01", "GlobalMap", "MinesEntrance", "MinesDark",
    "MinesShaft", "MinesBoss", "GlobalMap", "FriendlyTown", "GlobalMap", "FriendlyTown", "GlobalMap",
    "ForestEncounter02", "GlobalMap", "LevelBridge", "GlobalMap", "LevelRuins01", "LevelRuins01Undercroft",
    "GlobalMap", "LevelBridge", "GlobalMap", "LevelTemple", "LevelTemple02", "LevelTemple03", "GlobalMap",
    "ZeruEntrance", "Zeru01", "Zeru01_5", "Zeru02", "EndingCutscene", "CreditsScene"};
// clang-format on
/// The places that the run heads for after the village.
const Scenes ROAD = {"ForestEncounter01", "MinesEntrance", "LevelBridge", "LevelRuins01",
                     "LevelBridge",       "LevelTemple",   "ZeruEntrance"};
/// Every step of the main road.
constexpr int PROGRESS_STEPS = 18;

class StoryPlaythrough : public GameTest {
protected:
    /// Those after the menus.
    static Scenes ScenesOf(const Playthrough& run) {
        Scenes scenes;
        for (const Playthrough::Visit& visit : run.Visits()) {
            // The two menu scenes are dropped wherever they occur, so the list compares with STORY
            // however the run got into the game.
            if (visit.scene != "LangSelect" && visit.scene != "MainMenuScene") scenes.push_back(visit.scene);
        }
        return scenes;
    }

    // A failed ASSERT leaves only this function: the remaining checks here are skipped, while the
    // calling test goes on with its own.
    static void PlayToTheEnd(Playthrough& run) {
        ASSERT_TRUE(run.Run()) << run.Failure();
        ExpectTheRoad(ScenesOf(run), STORY);
        EXPECT_EQ(Persistence::GetPData(0)->gameDonePercentage, PROGRESS_STEPS);
        EXPECT_TRUE(Persistence::Instance->GetSlot(0)->IsStoryCompleted());
    }
};

class PartyPlaythrough : public StoryPlaythrough, public testing::WithParamInterface<Playthrough::Options> {};

TEST_P(PartyPlaythrough, LeadsFromTheFirstStartThroughTheStory) {
    // A copy, because the parameter is const; the test adds just the destination and the places to
    // head for, and the party stays as listed in PARTIES.
    Playthrough::Options options = GetParam();
    options.until = STORY.back();
    options.via = ROAD;
    Playthrough run(options);
    PlayToTheEnd(run);
    EXPECT_EQ(Persistence::GetPData(0)->charClass, options.charClass);
    EXPECT_EQ(Persistence::GetNumPlayers(), options.players);
    EXPECT_EQ(ToInt(Persistence::GetDifficulty()), options.difficulty);
    EXPECT_EQ(Localization::currentLang == Localization::Lang::RU, options.russian);
}

// The end of the story, from the finale through the ending and the credits, leaves the slot finished.
TEST_P(PartyPlaythrough, GoesFromTheFinaleThroughTheEndingAndTheCreditsToTheMainMenu) {
    Playthrough::Options options = GetParam();
    options.from = "Zeru02";
    options.until = "MainMenuScene";
    options.level = 20;
    Playthrough run(options);
    // Read once the run exists but before it starts, as the baseline: the finale with its ending
    // must add exactly one step.
    const float progress = Persistence::GetPData(0)->gameDonePercentage;
    ASSERT_TRUE(run.Run()) << run.Failure();
    // Collected without ScenesOf, which would drop the main menu, here the last scene expected.
    Scenes visited;
    for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
    EXPECT_EQ(visited, (Scenes{"Zeru02", "EndingCutscene", "CreditsScene", "MainMenuScene"}));
    const PersDataPtr slot = Persistence::Instance->GetSlot(0);
    EXPECT_TRUE(slot->IsStoryCompleted());
    EXPECT_EQ(slot->gameDonePercentage, progress + 1);
}

const Playthrough::Options PARTIES[] = {
    {.charClass = Warrior, .difficulty = 1, .seed = 1},
    {.charClass = Rogue, .difficulty = 0, .seed = 2},
    {.charClass = Mage, .difficulty = 0, .seed = 3, .russian = true},
    {.charClass = Archer, .difficulty = 1, .seed = 7},
    {.charClass = Rogue, .players = 2, .difficulty = 1, .seed = 6},
};
// Test names within a suite must differ, and the Rogue is listed twice: the suffix for two players
// keeps the lone Rogue and the Rogue with a friend apart.
INSTANTIATE_TEST_SUITE_P(Story, PartyPlaythrough, testing::ValuesIn(PARTIES), [](const auto& party) {
    return fmt::format("{}{}", EnumName(party.param.charClass), party.param.players == 2 ? "AndFriend" : "");
});

// That loses the duel, and ends the attack on the village before the first weapon is found; the others are
// played again from where the heroes fell.
TEST_F(StoryPlaythrough, SkippingEverythingAndFallingInTheFirstFightOfEachLevelLeadsOn) {
    Playthrough run({.until = STORY.back(), .via = ROAD, .skip = true});
    const std::set<std::string> fallIn{"Tutorial",    "VillageAttack",     "NightVillage",
                                       "Level2",      "ForestEncounter01", "MinesDark",
                                       "MinesShaft",  "MinesBoss",         "ForestEncounter02",
                                       "LevelBridge", "LevelRuins01",      "LevelRuins01Undercroft",
                                       "LevelTemple", "LevelTemple02",     "LevelTemple03",
                                       "Zeru01",      "Zeru01_5",          "Zeru02"};
    // A copy to count down from, as fallIn is needed whole for the comparison after the run.
    std::set<std::string> yetToFall = fallIn;
    run.onFrame = [&] {
        // Erasing returns 1 the first time a scene is met and 0 afterwards, so the heroes are
        // struck down once per scene and can win the fight when they play it again. Nothing
        // happens outside a fight or while a script is active.
        if (!AIGameManager::IsFighting() || LevelSettings::IsScriptActive()) return;
        if (yetToFall.erase(World::SceneName())) StoryScript::KnockOut(StoryScript::Player());
    };
    PlayToTheEnd(run);

    EXPECT_TRUE(yetToFall.empty());
    std::set<std::string> seen;
    for (const Playthrough::Visit& visit : run.Visits()) {
        // The places off the road are fought as they come.
        if (std::ranges::find(STORY, visit.scene) == STORY.end()) continue;
        // LevelBridge is on the road twice, for example: the fall belongs to the first visit, and
        // the second must pass without a death.
        const bool first = seen.insert(visit.scene).second;
        const bool endsAnyway = visit.scene == "Tutorial" || visit.scene == "VillageAttack";
        const bool diesThere = first && fallIn.contains(visit.scene) && !endsAnyway;
        EXPECT_EQ(visit.deaths > 0, diesThere) << visit.scene;
        // With skipping on, these three scenes have to be over in under five seconds.
        if (visit.scene == "IntroCutscene" || visit.scene == "Resurrection" || visit.scene == "Shore") {
            EXPECT_LT(visit.seconds, 5) << visit.scene;
        }
    }
}

TEST_F(StoryPlaythrough, TwoWhoQuitInEverySceneContinueFromIt) {
    // The credits lead to the main menu, which is where a quit there leads anyway.
    const size_t last = STORY.size() - 1;
    for (size_t next = 0; next < last; ++next) {
        const bool resume = next > 0;
        // The world is thrown away between turns, as if the players had quit, and the next run has
        // to find its own way back in.
        World::Reset();
        Playthrough run({.until = STORY[next], .charClass = Archer, .players = 2, .resume = resume});
        ASSERT_TRUE(run.Run()) << run.Failure();
        // A resumed run begins in the scene where the last one stopped. For next = 3 the slice is
        // VillageAttack and Resurrection; for next = 0 nothing is resumed and it is IntroCutscene
        // alone.
        const Scenes slice(STORY.begin() + next - resume, STORY.begin() + next + 1);
        const Scenes visited = ScenesOf(run);
        ASSERT_FALSE(visited.empty());
        ASSERT_EQ(visited.back(), slice.back());
        ExpectTheRoad(visited, slice);
        RunSeconds(2);
    }
    EXPECT_EQ(Persistence::GetPData(0)->gameDonePercentage, PROGRESS_STEPS);
}

// Places off the main road are continued from as well, and each leads on to where it would have.
TEST_F(StoryPlaythrough, ThoseWhoQuitInSidePlacesContinueFromThem) {
    struct Stop {
        std::string scene;
        std::string leadsTo;
    };
    const Stop stops[] = {{"HiddenTree", "GlobalMap"},
                          {"ForestEncounter03", "GlobalMap"},
                          {"Library", "GlobalMap"},
                          {"LevelRuins01", "LevelRuins01Undercroft"},
                          {"LevelRuins01Undercroft", "GlobalMap"}};
    // One turn more than there are stops, so six runs for five. Each run quits in a stop, and the
    // next one continues there and shows where it leads; the last run has no new stop and ends
    // where LevelRuins01Undercroft leads.
    for (size_t next = 0; next <= std::size(stops); ++next) {
        const bool resume = next > 0;
        World::Reset();
        Playthrough run({.until = next < std::size(stops) ? stops[next].scene : stops[next - 1].leadsTo,
                         .charClass = Mage,
                         .resume = resume,
                         .skip = true});
        ASSERT_TRUE(run.Run()) << run.Failure();
        const Scenes scenes = ScenesOf(run);
        if (resume) {
            // Must stop the test when it fails, since the two lines below index the first two
            // scenes.
            ASSERT_GE(scenes.size(), 2u);
            EXPECT_EQ(scenes[0], stops[next - 1].scene);
            EXPECT_EQ(scenes[1], stops[next - 1].leadsTo);
        }
        RunSeconds(2);
    }
}

// The end of the mines, from the lift shaft to the map, falling in the first fight of each scene.
TEST_F(StoryPlaythrough, TheMinesEndOnTheMapWithTheOreAfterAFallInEachScene) {
    const Scenes mines = {"MinesShaft", "MinesBoss", "GlobalMap"};
    Playthrough run({.from = mines.front(),
                     .until = mines.back(),
                     .charClass = Mage,
                     .players = 2,
                     .difficulty = 1,
                     .level = 7});
    std::set<std::string> yetToFall{"MinesShaft", "MinesBoss"};
    run.onFrame = [&] {
        if (!AIGameManager::IsFighting() || LevelSettings::IsScriptActive()) return;
        if (yetToFall.erase(World::SceneName())) StoryScript::KnockOut(StoryScript::Player());
    };
    const float progress = Persistence::GetPData(0)->gameDonePercentage;
    ASSERT_TRUE(run.Run()) << run.Failure();
    // A fall adds no visit of its own: the replayed scene stays one entry, and its deaths are
    // counted there, as the loop below checks.
    EXPECT_EQ(ScenesOf(run), mines);
    EXPECT_TRUE(yetToFall.empty());
    for (const Playthrough::Visit& visit : run.Visits()) {
        EXPECT_EQ(visit.deaths > 0, visit.scene != "GlobalMap") << visit.scene;
    }
    EXPECT_EQ(Persistence::GetVar(LS_Town_Script::sTownStage), 2);
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.MinesEntrance"), 1);
    EXPECT_EQ(Persistence::GetPData(0)->gameDonePercentage, progress + 2);
}

}  // namespace
