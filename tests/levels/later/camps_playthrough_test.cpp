#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_random_forest_encounter.h"
#include "support/game_test.h"
#include "text/loc_mid.h"
#include "world_map/map_locations.h"

namespace {

class CampsPlaythrough : public GameTest {
protected:
    static Playthrough::Options Trip(std::vector<std::string> via, int players) {
        return {.from = "GlobalMap",
                .until = "GlobalMap",
                .via = std::move(via),
                .charClass = players == 1 ? CharClass::Warrior : CharClass::Rogue,
                .players = players,
                .difficulty = 1,
                .level = 24};
    }
};

// Heroes fit for the strongest camps walk to each tent in turn, and with the tenth note find the well.
TEST_F(CampsPlaythrough, TheTenCampsAreWonFromTheMapAndTheirNotesLeadToTheWell) {
    for (const int players : {1, 2}) {
        World::Reset();
        std::vector<std::string> via(10, "RandomForestEncounter");
        via.push_back("TentsQuestLevel");
        Playthrough run(Trip(via, players));
        const int coinsBefore = Persistence::GetPData(0)->coins;
        // Landscape, difficulty and champion of each camp, as it was played.
        std::set<std::array<int, 3>> rows;
        run.onFrame = [&] {
            if (World::SceneName() != "RandomForestEncounter" || !LevelScript::Instance) return;
            const Ref<LS_RandomForestEncounter> camp = LevelScript::Instance.As<LS_RandomForestEncounter>();
            if (camp) rows.insert({camp->ChosenBiome(), camp->ChosenDifficulty(), camp->ChosenBossType()});
        };
        ASSERT_TRUE(run.Run()) << run.Failure();
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        // Every row of the tents' table, whose decoding the camp's own test holds.
        std::set<std::array<int, 3>> table;
        for (const int p : TENT_PARAMETERS) table.insert({p % 10, p / 10 % 10, p / 100});
        EXPECT_EQ(rows, table) << players;
        for (int tent = 0; tent < 10; ++tent)
            EXPECT_EQ(Persistence::GetVar(fmt::format("Map.Deactivate.tent0{}", tent)), 1)
                << tent << " for " << players;
        EXPECT_EQ(Persistence::GetVar("Map.Deactivate.questTentsPath"), 1);
        EXPECT_EQ(Persistence::GetVar("Map.Deactivate.tentslevel"), 1);
        const std::vector<LocMID>& journal = Persistence::GetQuestEntries(LocMID::MM_QUEST_TENTS);
        EXPECT_EQ(
            std::ranges::count_if(
                journal,
                [](LocMID entry) { return entry >= LocMID::MM_Q_Tents0 && entry <= LocMID::MM_Q_Tents9; }),
            10);
        // Twenty coins for each camp's notes, whatever else was found.
        EXPECT_GE(Persistence::GetPData(0)->coins, coinsBefore + 200);
        EXPECT_GT(Persistence::GetPData(0)->charLevel, 24);
    }
}

}  // namespace
