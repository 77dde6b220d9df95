#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "modes/challenges/ls_zeru_camp.h"
#include "modes/scalable/scalable_level_script.h"
#include "support/game_test.h"
#include "text/loc_mid.h"

/// A mission that is won by walking to its end, so that the camp's loop can be played without fighting.
class LS_WalkOverMission : public ScalableLevelScript {
public:
    static void Describe(TypeInfo<LS_WalkOverMission>& type) {
        type.Inherits<ScalableLevelScript>();
        type.Handlers(MEMBER(Won));
    }
    void Won() { EndMission(LocMID::MM_CGM_MinesEntranceReward, "The mines are safe."); }
};
REGISTER_COMPONENT(LS_WalkOverMission);

namespace {

using enum CGMChallenges;

constexpr const char* MISSION = "MinesEntranceScalable";
constexpr const char* CAMP = "ZeruCampLevel";

class AdventurePlaythrough : public GameTest {
protected:
    AdventurePlaythrough() {
        AddContent(fmt::format("scenes/{}.yaml", MISSION), R"(
base: kits/yard
LevelSettings: {DontSaveOnLevelEnter: true, NextLevelPath: ZeruCampLevel}
LS_WalkOverMission: {}
children:
  - {base: markers/tripwire, at: [8, 0, 0], ActiveObject: {EventOnEntered: Won}}
)");
    }

    /// The challenges of every mission begun, as the camp stored them.
    std::vector<CGMChallenges> PlayNoting(Playthrough& run) {
        std::vector<CGMChallenges> played;
        int missionLoads = -1;
        run.onFrame = [&] {
            if (!Playthrough::IsMission(World::SceneName()) || World::SceneLoadCount() == missionLoads)
                return;
            missionLoads = World::SceneLoadCount();
            played.push_back(static_cast<CGMChallenges>(RoundToInt(Persistence::GetVar("CGM.Challenges"))));
        };
        EXPECT_TRUE(run.Run()) << run.Failure();
        return played;
    }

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
    EXPECT_EQ(Persistence::GetVar("CGM.Stage"), 1);
}

class LoopPlaythrough : public AdventurePlaythrough, public testing::WithParamInterface<int> {};

// The board is opened again and again until it offers the one mission there is.
TEST_P(LoopPlaythrough, MissionsOfTheBoardAreWonInTurnAndPayAGemForEachChallenge) {
    constexpr int MISSIONS = 4;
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
    EXPECT_EQ(Persistence::GetVar("CGM.blue"), Gems(played, {NoHeal, NoSignatures}));
    EXPECT_EQ(Persistence::GetVar("CGM.yellow"), Gems(played, {EnemiesDoubleTough, Confusion}));
    EXPECT_EQ(Persistence::GetVar("CGM.red"), Gems(played, {Untouchable}));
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

}  // namespace
