#include <gmock/gmock.h>

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "core/save/save_format.h"
#include "engine/platform/storage.h"
#include "items/armor_full_desc_cgm.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/outfit.h"
#include "lab/bot/playthrough.h"
#include "modes/challenges/bosses/cgm_boss_level_script.h"
#include "modes/challenges/camp_traders.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/cgm_missions_database.h"
#include "modes/challenges/ls_zeru_camp.h"
#include "players/player_spawnpoint.h"
#include "support/game_test.h"
#include "support/walk_over_mission.h"

namespace {

using enum CGMChallenges;

constexpr const char* MISSION = "MinesEntranceScalable";
constexpr const char* CAMP = "ZeruCampLevel";

class AdventurePlaythrough : public GameTest {
protected:
    /// Every mission of the board is walked over, so that the loop is played without fighting.
    AdventurePlaythrough() {
        for (const CGMMission& mission : CGMMissionsDatabase::All())
            AddContent(fmt::format("scenes/{}.yaml", mission.Levelname), LS_WalkOverMission::SCENE);
    }

    /// The challenges of every mission begun, as the camp stored them; and the gems that the traders took.
    std::vector<CGMChallenges> PlayNoting(Playthrough& run) {
        std::vector<CGMChallenges> played;
        int missionLoads = -1;
        std::array<int, 3> held{};
        run.onFrame = [&] {
            for (int rarity = 0; rarity < 3; ++rarity) {
                const int now = RoundToInt(Persistence::GetVar(CampTraders::GemOf(rarity)));
                if (World::SceneName() == CAMP && now < held[rarity]) spent[rarity] += held[rarity] - now;
                held[rarity] = now;
            }
            // Once the first has been visited, the board's first mission may be another.
            if (!Playthrough::IsMission(World::SceneName()) || World::SceneLoadCount() == missionLoads)
                return;
            missionLoads = World::SceneLoadCount();
            played.push_back(
                static_cast<CGMChallenges>(RoundToInt(Persistence::GetVar(CGMMissionRecord::VarChallenges))));
        };
        EXPECT_TRUE(run.Run()) << run.Failure();
        return played;
    }

    std::array<int, 3> spent{};

    static int Gems(const std::vector<CGMChallenges>& played, std::initializer_list<CGMChallenges> kinds) {
        int gems = 0;
        for (const CGMChallenges challenges : played)
            for (const CGMChallenges kind : kinds) gems += HasFlag(challenges, kind) ? 1 : 0;
        return gems;
    }
};

TEST_F(AdventurePlaythrough, ANewAdventureFromScratchReachesTheCampFromTheMainMenu) {
    Playthrough run({.mode = Playthrough::Mode::Adventure, .until = CAMP, .players = 2, .seed = 3});
    ASSERT_TRUE(run.Run()) << run.Failure();
    EXPECT_EQ(Persistence::Mode(), GameMode::Challenges);
    EXPECT_EQ(Persistence::GetNumPlayers(), 2);
    EXPECT_EQ(Persistence::GetPData(1)->charLevel, 30);
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 1);
}

// The heroes who saw the story's end, as they came out of it: a pair of the story's last tier.
void WriteFinishedStory(int level) {
    PersData record;
    record.InitDefaults();
    record.inited = true;
    record.version = PersData::SAVE_VERSION;
    record.SetNumOfPlayers(2);
    record.SetClass(CharClass::Mage);
    record.player2Data->SetClass(CharClass::Archer);
    OutfitForLevel(record, level);
    OutfitForLevel(*record.player2Data, level);
    record.coins = 75;
    record.currentScene = "EndingCutscene";
    Storage::Write("/saveslot0.dat", SaveFormat::Write(record));
}

// The main menu copies the finished story into an Adventure slot; the story's own slot stays as it was.
TEST_F(AdventurePlaythrough, AFinishedStoryBecomesAnAdventureThatPlaysAMissionOfTheBoard) {
    constexpr int LEVEL = 20;
    WriteFinishedStory(LEVEL);
    const std::optional<std::string> story = Storage::Read("/saveslot0.dat");
    Playthrough run({.mode = Playthrough::Mode::Adventure,
                     .until = CAMP,
                     .via = {MISSION},
                     .missions = 1,
                     .players = 2,
                     .seed = 4,
                     .fromStory = true});
    const std::vector<CGMChallenges> played = PlayNoting(run);
    EXPECT_EQ(run.Visits().at(1).scene, CAMP) << "the menu leads straight to the camp";
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(Persistence::Mode(), GameMode::Challenges);
    EXPECT_EQ(Persistence::GetPData(1)->charClass, CharClass::Archer);
    EXPECT_EQ(Persistence::GetPData(0)->charLevel, LEVEL + 1);
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 1);
    EXPECT_EQ(Persistence::GetVar(LS_ZeruCamp::VarSpokeToWeaver), 1);
    EXPECT_EQ(Storage::Read("/saveslot0.dat"), story);
    EXPECT_TRUE(Persistence::Instance->GetAdvSlot(0)->inited);
}

// A slot that holds an unfinished story cannot become an Adventure: the run says so rather than wait.
TEST_F(AdventurePlaythrough, WithoutAFinishedStoryTheCopyIsRefused) {
    Playthrough run({.mode = Playthrough::Mode::Adventure, .until = CAMP, .fromStory = true});
    EXPECT_FALSE(run.Run());
    EXPECT_THAT(run.Failure(), testing::HasSubstr("no finished story"));
}

struct Quit {
    const char* mission;
    int level;
};

class QuitPlaythrough : public AdventurePlaythrough, public testing::WithParamInterface<Quit> {};

// The mission's start wrote the camp into the file, so a quit in it, or in the camp, goes on from the camp;
// a stage boss's level, at the stage's cap, is left the same way.
TEST_P(QuitPlaythrough, ThoseWhoQuitInAMissionContinueInTheCampWithNothingLost) {
    const auto [mission, level] = GetParam();
    Playthrough start({.mode = Playthrough::Mode::Adventure, .from = CAMP, .until = mission, .level = level});
    ASSERT_TRUE(start.Run()) << start.Failure();
    RunSeconds(2);
    const int coins = Persistence::GetPData(0)->coins;
    const float stage = Persistence::GetVar(CGM::VarStage);

    World::Reset();
    Playthrough again({.mode = Playthrough::Mode::Adventure, .until = CAMP, .resume = true});
    ASSERT_TRUE(again.Run()) << again.Failure();
    EXPECT_EQ(again.Visits().back().scene, CAMP);
    EXPECT_EQ(Persistence::Mode(), GameMode::Challenges);
    EXPECT_EQ(Persistence::GetPData(0)->charLevel, level);
    EXPECT_EQ(Persistence::GetPData(0)->coins, coins);
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), stage);
    EXPECT_EQ(Persistence::GetVar(LS_ZeruCamp::VarSpokeToWeaver), 1);
}

INSTANTIATE_TEST_SUITE_P(Camp, QuitPlaythrough,
                         testing::Values(Quit{MISSION, 33}, Quit{"CGMFireBossLevel", 60},
                                         Quit{"CGMShipScalableBoss", 90}, Quit{"CGMHiddenTreeBoss", 120}),
                         [](const auto& quit) { return std::string(quit.param.mission); });

// Heroes of a record begun in the middle wear the Adventure's scaled armour, whose class multiplies their
// life units, as a player's who has come so far would; the story's kind would leave them one.
TEST_F(AdventurePlaythrough, HeroesBegunAtALevelWearTheAdventuresArmour) {
    Playthrough run({.mode = Playthrough::Mode::Adventure, .from = CAMP, .players = 2, .level = 60});
    RunFrames(3);
    for (int player = 0; player < 2; ++player) {
        SCOPED_TRACE(player);
        const auto armor = Persistence::GetPData(player)->GetCurrentArmorDesc();
        EXPECT_TRUE(std::dynamic_pointer_cast<const ArmorFullDescCGM>(armor));
        const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(player);
        ASSERT_TRUE(hero);
        EXPECT_GT(hero->LifeMultiplicator, 1);
        EXPECT_EQ(hero->CurrentLife, hero->MaxLife);
    }
}

class NewAdventurePlaythrough : public AdventurePlaythrough, public testing::WithParamInterface<int> {};

// New heroes carry weapons that pierce neither armour nor shields, so the map table sends them to the Cutter
// first: one gamble arms the whole party, and the board then opens.
TEST_P(NewAdventurePlaythrough, ANewAdventureFromScratchArmsItsHeroesAndPlaysAMissionOfTheBoard) {
    Playthrough run({.mode = Playthrough::Mode::Adventure,
                     .until = CAMP,
                     .via = {MISSION},
                     .missions = 1,
                     .players = GetParam(),
                     .seed = 5});
    const std::vector<CGMChallenges> played = PlayNoting(run);
    EXPECT_EQ(run.MissionsPlayed(), 1);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(run.Visits().back().scene, CAMP);
    EXPECT_EQ(Persistence::GetPData(0)->charLevel, 31);
    for (int player = 0; player < GetParam(); ++player) {
        const std::shared_ptr<WeaponFullDesc> weapon = Persistence::GetPData(player)->GetCurrentWeaponDesc();
        ASSERT_TRUE(weapon && weapon->RollableParams) << "player " << player;
        EXPECT_GT(weapon->RollableParams->Get(WeaponAttribute::DmgToArmor), 0) << "player " << player;
        EXPECT_GT(weapon->RollableParams->Get(WeaponAttribute::DmgToShields), 0) << "player " << player;
    }
}

INSTANTIATE_TEST_SUITE_P(Camp, NewAdventurePlaythrough, testing::Values(1, 2),
                         [](const auto& players) { return players.param == 1 ? "Alone" : "InAPair"; });

class LoopPlaythrough : public AdventurePlaythrough, public testing::WithParamInterface<int> {};

// The board is opened again and again until it offers the one mission there is.
TEST_P(LoopPlaythrough, MissionsOfTheBoardAreWonInTurnAndPayAGemForEachChallenge) {
    constexpr int MISSIONS = 20;
    Playthrough run({.mode = Playthrough::Mode::Adventure,
                     .from = CAMP,
                     .until = CAMP,
                     .via = {MISSION},
                     .missions = MISSIONS,
                     .players = GetParam(),
                     .seed = 8,
                     .level = 30});
    const std::vector<CGMChallenges> played = PlayNoting(run);
    EXPECT_EQ(run.MissionsPlayed(), MISSIONS);
    ASSERT_EQ(played.size(), static_cast<size_t>(MISSIONS));
    // A level for each mission, and in a camp with many elites the kills may make one more.
    const int level = Persistence::GetPData(0)->charLevel;
    EXPECT_GE(level, 30 + MISSIONS) << "about a level a mission";
    EXPECT_LE(level, 30 + 2 * MISSIONS) << "about a level a mission";
    EXPECT_EQ(Persistence::GetVar(LS_ZeruCamp::VarSpokeToWeaver), 1);
    EXPECT_EQ(Persistence::GetVar("CGM.blue") + spent[0], Gems(played, {NoHeal, NoSignatures}));
    EXPECT_EQ(Persistence::GetVar("CGM.yellow") + spent[1], Gems(played, {EnemiesDoubleTough, Confusion}));
    EXPECT_EQ(Persistence::GetVar("CGM.red") + spent[2], Gems(played, {Untouchable}));
    EXPECT_GE(spent[0] + spent[1] + spent[2], 2) << "a piece improved at each trader";
    EXPECT_GT(Gems(played, {NoHeal, NoSignatures, EnemiesDoubleTough, Confusion, Untouchable}), 0)
        << "the bot takes challenges on";

    // What was won reaches the file with the arrival's save, for whoever continues.
    const auto saved = [] {
        Persistence::Instance->UpdateSlot(0, SaveFlags::AdvSave);
        return Persistence::Instance->GetAdvSlot(0);
    };
    EXPECT_TRUE(RunUntil([&] { return saved()->charLevel == level; }, 10));
    EXPECT_EQ(saved()->currentScene, CAMP);
}

INSTANTIATE_TEST_SUITE_P(Camp, LoopPlaythrough, testing::Values(1, 2),
                         [](const auto& players) { return players.param == 1 ? "Alone" : "InAPair"; });

// A run begun at a stage boss has closed his stage before it first comes to the camp, and counts it.
TEST_F(AdventurePlaythrough, AStageClosedBeforeTheFirstCampIsCounted) {
    Playthrough run({.mode = Playthrough::Mode::Adventure,
                     .from = "CGMFireBossLevel",
                     .until = CAMP,
                     .missions = 1,
                     .seed = 2,
                     .level = 60});
    // The fight is the bosses' own tests' matter: here he is beaten as soon as his level is under way.
    run.onFrame = [] {
        const Ref<CGMBossLevelScript> boss =
            LevelScript::Instance ? LevelScript::Instance.As<CGMBossLevelScript>() : nullptr;
        if (boss && !LevelSettings::IsPaused() && !boss->StageGranted()) boss->FinalEnd();
    };
    ASSERT_TRUE(run.Run()) << run.Failure();
    EXPECT_EQ(run.Visits().back().scene, CAMP);
    EXPECT_EQ(Persistence::GetVar(CGM::VarStage), 2);
    EXPECT_EQ(run.StagesBeaten(), 1);
    EXPECT_EQ(run.MissionsPlayed(), 1);
}

}  // namespace
