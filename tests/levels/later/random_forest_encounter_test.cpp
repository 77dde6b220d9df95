/*
 * Checks the tent camp level, from the choice of the next note to the fights and rewards of single
 * visits. A visit is set up by writing two saved variables and then loading the scene, so that one
 * scene gives ten different camps. From there the tests call the level's events directly in place
 * of walking the heroes through it, and look at the group last spawned, the journal, the coins and
 * the map's variables. The save outlives a visit, so a hero added early is still there later in
 * the same test.
 */
#include "levels/later/ls_random_forest_encounter.h"

#include "ai/ai_controller.h"
#include "ai/bosses/special_random_boss.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "players/keys.h"
#include "support/scene_visit_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "world_map/map_locations.h"

namespace {

using M = LocMID;

TEST(CampNotes, EachReadingTellsTheNextStepOfTheSearchAndTheTenthIsTheLast) {
    struct Case {
        std::vector<LocMID> journal;
        LocMID next;
    };
    // The answer follows from which notes are there, not from how many: a journal with only
    // MM_Q_Tents8 gives MM_Q_Tents9. After that one it stays the same, and an entry that is no
    // note, such as the completion, is passed over, so MM_Q_Tents4 still leads to MM_Q_Tents5.
    for (const Case& reading :
         {Case{{}, M::MM_Q_Tents0}, Case{{M::MM_Q_Tents0}, M::MM_Q_Tents1},
          Case{{M::MM_Q_Tents0, M::MM_Q_Tents1, M::MM_Q_Tents2}, M::MM_Q_Tents3},
          Case{{M::MM_Q_Tents8}, M::MM_Q_Tents9}, Case{{M::MM_Q_Tents8, M::MM_Q_Tents9}, M::MM_Q_Tents9},
          Case{{M::MM_Q_Tents4, M::MM_JRN_QuestCompleted}, M::MM_Q_Tents5}}) {
        EXPECT_EQ(LS_RandomForestEncounter::NextNote(reading.journal), reading.next)
            << reading.journal.size();
    }
}

class CampTest : public SceneVisitTest<LS_RandomForestEncounter> {
protected:
    void Visit(int tent) {
        // Both variables have to be written before Arrive() loads the scene, since the camp is
        // laid out from them.
        Persistence::SetVar("CurrentLevelProceduralParameters", TENT_PARAMETERS.at(tent));
        Persistence::SetVar("CurrentLevelProceduralParameters2", tent);
        Arrive("RandomForestEncounter");
    }

    static bool Shown(const char* name) {
        // Inactive objects are searched too, but a name that is not in the scene gives the same
        // false as a hidden one.
        const Ref<GameObject> object = World::Find(name, Search::IncludeInactive);
        return object && object->ActiveInHierarchy();
    }

    /// Each group as the camera reaches it, the champion's last.
    static std::vector<size_t> GroupSizes() {
        // The first group is already there on arrival, and the events bring the other four.
        // CurrentSpawned() holds just the latest group, which is why the sizes can fall again, as
        // in 2, 3, 2, 2, 3.
        std::vector<size_t> sizes{Level().CurrentSpawned().size()};
        for (void (LS_RandomForestEncounter::*event)() :
             {&LS_RandomForestEncounter::Event2, &LS_RandomForestEncounter::Event3,
              &LS_RandomForestEncounter::Event4, &LS_RandomForestEncounter::Event5}) {
            (Level().*event)();
            sizes.push_back(Level().CurrentSpawned().size());
        }
        return sizes;
    }

    static int Coins() { return Record().coins; }

    /// It takes no answer in its first second.
    void ClosePopup() {
        ASSERT_TRUE(GUIDriver::IsPopupActive());
        RunSeconds(1.1f);
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        RunSeconds(0.5f);
    }
};

TEST_F(CampTest, EachTentDressesItsLandscapeAndNamesItsStrengthAndChampion) {
    struct Case {
        int biome, difficulty, boss;
    };
    // Landscape, difficulty and champion of tents 0 to 9.
    const std::array<Case, 10> tents{{{0, 0, 0},
                                      {1, 0, 0},
                                      {2, 0, 1},
                                      {2, 1, 0},
                                      {0, 1, 1},
                                      {1, 1, 2},
                                      {1, 2, 0},
                                      {3, 2, 1},
                                      {0, 2, 2},
                                      {3, 3, 1}}};
    const std::array landscapes{"Forest", "Meadow", "Beach", "Sand"};
    const std::array backgrounds{"RandomForestEncounterForest", "RandomForestEncounterMeadow",
                                 "RandomForestEncounterBeach", "RandomForestEncounterSand"};
    for (int tent = 0; tent < 10; ++tent) {
        Visit(tent);
        const Case& expected = tents[tent];
        EXPECT_EQ(Level().ChosenBiome(), expected.biome) << tent;
        EXPECT_EQ(Level().ChosenDifficulty(), expected.difficulty) << tent;
        EXPECT_EQ(Level().ChosenBossType(), expected.boss) << tent;
        EXPECT_EQ(LevelSettings::Instance->BackgroundLevelPath, backgrounds[expected.biome]) << tent;
        EXPECT_TRUE(LevelSettings::Instance->BackgroundLoaded) << tent;
        for (int biome = 0; biome < 4; ++biome)
            EXPECT_EQ(Shown(landscapes[biome]), biome == expected.biome) << tent;
        EXPECT_NE(Shown("Dig"), Shown("Tents")) << tent;
        EXPECT_EQ(Shown("Dig"), Level().IsHole()) << tent;
        EXPECT_EQ(Shown("FireSpit") + Shown("FireStores") + Shown("FireCold"), 1) << tent;
        EXPECT_EQ(Shown("Pavilions") + Shown("CommandTents") + Shown("CageTower"), 1) << tent;
        // The champion is the one the hundreds name, sized for the camp.
        Level().Event5();
        // The champion is the first of his group. For tent 3, with {2, 1, 0}, the name must
        // contain "executioner"; his exact life is checked at difficulty 0 only, which is tents 0
        // to 2.
        const Ref<GameObject> champion = Level().CurrentSpawned().at(0);
        const std::array bosses{"executioner", "duellist", "warlock"};
        EXPECT_NE(champion->name.find(bosses[expected.boss]), std::string::npos) << champion->name;
        const auto& special = *champion->GetComponent<Special_RandomBoss>();
        if (expected.difficulty == 0) {
            EXPECT_EQ(champion->GetComponent<CharController>()->MaxLife, special.baseHealth * G::LIFE_MULT);
        }
    }
}

// Slots beyond the points laid would be skipped, so the groups' sizes show that every slot has its point.
TEST_F(CampTest, TheGroupsFillTheirSlotsAndTheExtraOnesComeOnlyForTwo) {
    struct Case {
        int tent;
        int players;
        std::vector<size_t> sizes;
    };
    // The second hero joins for the later visits.
    for (const Case& camp :
         {Case{0, 1, {2, 3, 2, 2, 3}}, Case{3, 1, {2, 3, 2, 2, 3}}, Case{9, 1, {2, 2, 2, 2, 2}},
          Case{0, 2, {3, 4, 3, 3, 3}}, Case{6, 2, {3, 4, 3, 3, 3}}, Case{9, 2, {3, 3, 3, 3, 3}}}) {
        // The second hero stays in the save for the visits after this one, so he is added once and
        // the cases for one player have to come first. Tent 0 then grows from 12 enemies to 16,
        // with the champion's group staying at 3.
        if (camp.players == 2 && Persistence::GetNumPlayers() == 1) AddSecondPlayer(CharClass::Mage);
        Visit(camp.tent);
        EXPECT_EQ(GroupSizes(), camp.sizes) << camp.tent << " for " << camp.players;
    }
}

TEST_F(CampTest, TheChampionWakesOnlyOnceEveryHeroHasWalkedUpToHim) {
    AddSecondPlayer(CharClass::Archer);
    Visit(9);
    Level().Event5();
    const Ref<AIController> champion = Level().CurrentSpawned().at(0)->GetComponent<AIController>();
    EXPECT_TRUE(champion->IsFriendly);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    // One call stands for one hero arriving, so with two heroes the first changes nothing even
    // after three seconds. After the second call he turns hostile within 1.5 seconds, and the
    // script lets go between 1.5 and 3 seconds.
    Level().Event100();
    RunSeconds(3);
    EXPECT_TRUE(champion->IsFriendly);
    Level().Event100();
    RunSeconds(1.5f);
    EXPECT_FALSE(champion->IsFriendly);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    RunSeconds(1.5f);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    for (const Ref<GameObject>& enemy : Level().CurrentSpawned())
        EXPECT_FALSE(enemy->GetComponent<AIController>()->IsFriendly);
}

TEST_F(CampTest, TheNotesAreReadOncePerVisitAndTheTenthOpensTheWayToTheWell) {
    // The loop counts on the note values following one another in the enum. Nine notes are laid in
    // before the visit, so the next one read is the tenth.
    for (int note = 0; note < 9; ++note)
        Persistence::AddJournalEntry(LocMID(ToInt(M::MM_Q_Tents0) + note), M::MM_QUEST_TENTS);
    Visit(7);
    const int coins = Coins();
    // The second reading in the same visit must add nothing: ten entries and 20 coins in all, not
    // 40.
    Level().EventRead();
    Level().EventRead();
    RunFrames(2);
    ClosePopup();
    const std::vector<LocMID>& journal = Persistence::GetQuestEntries(M::MM_QUEST_TENTS);
    EXPECT_EQ(journal.size(), 10);
    EXPECT_EQ(journal.back(), M::MM_Q_Tents9);
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.questTentsPath"), 1);
    // The tent goes once the level ends through the notes.
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.tent07"), 0);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.tent07"), 1);
}

TEST_F(CampTest, TheFirstNotesEverReadStartTheSearchWhicheverTentTheyCameFrom) {
    Visit(5);
    Level().EventRead();
    RunFrames(2);
    ClosePopup();
    ASSERT_TRUE(Persistence::HasQuest(M::MM_QUEST_TENTS));
    // The camp is tent 5, yet the journal gets MM_Q_Tents0, because the notes follow the journal
    // and not the tent.
    EXPECT_EQ(Persistence::GetQuestEntries(M::MM_QUEST_TENTS), std::vector{M::MM_Q_Tents0});
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.questTentsPath"), 0);
}

}  // namespace
