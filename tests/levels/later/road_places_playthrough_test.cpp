/*
 * Plays whole trips from the map to a place along the road and back, and checks what the world
 * remembers of them. A test builds a Playthrough, changes the heroes' records or the story's
 * variables if the case needs it, runs it, and then looks at the scenes visited, the map's zones
 * and the saved record. Such changes come after the run is built and before it plays, so that the
 * trip starts with them. Later cases in a test follow a World::Reset(), which keeps one trip's
 * results out of the next.
 */
#include "ai/ai_game_manager.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/physics/collider.h"
#include "items/armor_full_desc.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_old_dude.h"
#include "levels/opening/ls_town_script.h"
#include "levels/story_script.h"
#include "support/game_test.h"
#include "support/main_road.h"
#include "text/loc_mid.h"
#include "world_map/map_trigger.h"

namespace {

using Town = LS_Town_Script;
using Scenes = std::vector<std::string>;

class RoadPlaythrough : public GameTest {
protected:
    /// From the map to the place and back, with heroes of that level.
    static Playthrough::Options Trip(const char* place, int level, int players = 1,
                                     CharClass charClass = CharClass::Warrior) {
        return {.from = "GlobalMap",
                .until = "GlobalMap",
                .via = {place},
                .charClass = charClass,
                .players = players,
                .difficulty = 1,
                .level = level};
    }

    static Scenes Visited(const Playthrough& run) {
        Scenes visited;
        for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
        return visited;
    }

    static void Play(Playthrough& run, const Scenes& scenes) {
        ASSERT_TRUE(run.Run()) << run.Failure();
        EXPECT_EQ(Visited(run), scenes);
    }

    /// Whether the map, now shown, can still be entered there.
    static bool IsOnTheMap(std::string_view location) {
        for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>()) {
            // A zone that can be entered has its collider enabled. A name the map lacks is
            // reported as a failure and not just as false, because a misspelt name would otherwise
            // pass an EXPECT_FALSE.
            if (zone->objID == location) return zone->GetComponent<Collider>()->Enabled();
        }
        ADD_FAILURE() << "the map has no " << location;
        return false;
    }

    static float Var(std::string_view name) { return Persistence::GetVar(name); }
    static PersData& Record(int player = 0) { return *Persistence::GetPData(player); }
    static float Progress() { return Persistence::GetPData(0)->gameDonePercentage; }
};

TEST_F(RoadPlaythrough, EachEncounterAndTheGroveIsWonAndStaysWon) {
    struct Case {
        const char* place;
        int level;
        int players;
        const char* retired;
        float progress;
    };
    // The zone that closes can bear another name than the scene: ForestEncounter01 closes
    // RansackedCaravan. HiddenTree and ForestEncounter03 close their zones without adding to the
    // progress.
    for (const Case& trip :
         {Case{"ForestEncounter01", 6, 2, "RansackedCaravan", 1}, Case{"HiddenTree", 9, 1, "HiddenTree", 0},
          Case{"ForestEncounter02", 11, 1, "outpost1", 1},
          Case{"ForestEncounter03", 13, 2, "RansackedCaravan2", 0}}) {
        World::Reset();
        Playthrough run(Trip(trip.place, trip.level, trip.players));
        Play(run, {"GlobalMap", trip.place, "GlobalMap"});
        RunFrames(2);
        EXPECT_FALSE(IsOnTheMap(trip.retired)) << trip.place;
        // The save is loaded again, so the checks below are about what was written, not what was
        // still in memory.
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        EXPECT_EQ(Var(fmt::format("Map.Deactivate.{}", trip.retired)), 1) << trip.place;
        EXPECT_EQ(Progress(), trip.progress) << trip.place;
        EXPECT_GT(Persistence::GetPData(0)->charLevel, trip.level - 1);
    }
}

// The second hero has not yet found any armour.
TEST_F(RoadPlaythrough, TheAltarImbuesTheArmourOfThoseWhoKnowTheWordsAndWearSome) {
    for (const bool knows : {false, true}) {
        World::Reset();
        Playthrough run(Trip("AltarLevel", 20, 2));
        // Clearing the armour leaves the altar nothing to work on for this hero, and he must come
        // back still without any.
        Persistence::GetPData(1)->SetArmor(0, nullptr);
        if (knows) {
            Persistence::AddQuest(LocMID::MM_QUEST_ARMORIMPROVE);
            Persistence::AddJournalEntry(LocMID::MM_Q_ArmorImprove0, LocMID::MM_QUEST_ARMORIMPROVE);
        }
        Play(run, {"GlobalMap", "AltarLevel", "GlobalMap"});

        // What the map holds is what was saved on the way in.
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        const auto armour = Persistence::GetPData(0)->GetCurrentArmorDesc();
        EXPECT_EQ(armour->RollableParams->Get(ArmorAttribute::MagicLife), knows ? 1 : 0);
        EXPECT_EQ(Persistence::GetPData(1)->GetCurrentArmorDesc(), nullptr);
        // One entry is written beforehand and the visit adds another, so two entries mean that the
        // altar answered. The quest is asked for first, so the entries are not looked up when it
        // does not exist.
        EXPECT_EQ(Persistence::HasQuest(LocMID::MM_QUEST_ARMORIMPROVE) &&
                      Persistence::GetQuestEntries(LocMID::MM_QUEST_ARMORIMPROVE).size() == 2,
                  knows);
    }
}

TEST_F(RoadPlaythrough, TheBridgeTurnsBackThoseWhoCannotPierceItsShieldAndFallsToThoseWhoCan) {
    {
        // This trip is made at level 12 and leaves the bridge open on the map. It has a block of
        // its own, so the first run is gone before World::Reset().
        Playthrough run(Trip("LevelBridge", 12));
        Play(run, {"GlobalMap", "LevelBridge", "GlobalMap"});
        RunFrames(2);
        EXPECT_TRUE(IsOnTheMap("BridgeLevel"));
        EXPECT_EQ(Var(Town::sRovadodoKnows), 1);
        EXPECT_EQ(Var("Map.Deactivate.BridgeLevel"), 0);
        EXPECT_EQ(Progress(), 0);
    }
    World::Reset();
    Playthrough run(Trip("LevelBridge", 17, 2));
    const auto weapon = Persistence::GetPData(0)->GetCurrentWeaponDesc();
    // The weapon may come with or without damage to shields. 20 is set only when it has none,
    // because without it the bridge would turn the heroes back as on the first trip.
    if (weapon->RollableParams->Get(WeaponAttribute::DmgToShields) == 0)
        weapon->RollableParams->Set(WeaponAttribute::DmgToShields, 20);
    const int armours = static_cast<int>(std::ranges::count_if(
        Persistence::GetPData(0)->GetArmors(), [](const auto& armour) { return armour != nullptr; }));
    Play(run, {"GlobalMap", "LevelBridge", "GlobalMap"});
    RunFrames(2);
    EXPECT_FALSE(IsOnTheMap("BridgeLevel"));
    EXPECT_EQ(Var("Map.Deactivate.BridgeLevel"), 1);
    EXPECT_EQ(Var(Town::sRovadodoKnows), 0);
    EXPECT_EQ(Progress(), 1);
    // Empty places in the armour list are not counted, so the result is the number owned, and the
    // win must raise it by one.
    EXPECT_EQ(std::ranges::count_if(Persistence::GetPData(0)->GetArmors(),
                                    [](const auto& armour) { return armour != nullptr; }),
              armours + 1);
}

TEST_F(RoadPlaythrough, FallingInTheFirstFightOfEachPlaceAndTryingAgainLeadsOn) {
    for (const auto& [place, level] : {std::pair{"ForestEncounter01", 6},
                                       {"ForestEncounter02", 11},
                                       {"ForestEncounter03", 13},
                                       {"AltarLevel", 20},
                                       {"Library", 18},
                                       {"LevelBridge", 17}}) {
        World::Reset();
        Playthrough run(Trip(place, level));
        bool fallen = false;
        run.onFrame = [&] {
            // The hook is called on each frame but strikes once: in the place itself, during a
            // fight and while no script is active.
            if (fallen || World::SceneName() != place || !AIGameManager::IsFighting() ||
                LevelSettings::IsScriptActive()) {
                return;
            }
            StoryScript::KnockOut(StoryScript::Player());
            fallen = true;
        };
        ASSERT_TRUE(run.Run()) << run.Failure();
        EXPECT_TRUE(fallen) << place;
        // Visit 0 is the map the trip starts from, so the place is visit 1.
        EXPECT_EQ(run.Visits().at(1).deaths, 1) << place;
    }
}

// From the ore's return: the village's errands, the roots, the outpost and the bridge's first visit.
TEST_F(RoadPlaythrough, TheMainRoadLeadsFromTheMinesToTheBridgeAndBack) {
    Playthrough run({.from = "GlobalMap", .until = "GlobalMap", .via = {"LevelBridge"}, .level = 9});
    // The stages are set after the run is built, so the village starts with the ore already found.
    // Only LevelBridge is named in .via, and the run has to find the stops before it.
    Town::SetStage(Town::TownStage::OreFound);
    Town::SetStage(Town::SmithStage::OreFound);
    // Play() is not used, because it asks for an exact list and this trip may take extra stops.
    ASSERT_TRUE(run.Run()) << run.Failure();
    // Short of the ruins' tier, they may clear a camp or two on the way.
    ExpectTheRoad(Visited(run), {"GlobalMap", "FriendlyTown", "GlobalMap", "FriendlyTown", "GlobalMap",
                                 "ForestEncounter02", "GlobalMap", "LevelBridge", "GlobalMap"});
    EXPECT_EQ(Town::GetSmithStage(), Town::SmithStage::Trading);
    EXPECT_EQ(Town::GetWitchStage(), Town::WitchStage::Trading);
    EXPECT_EQ(Var(Town::sRovadodoKnows), 1);
}

// The mage takes up his book at the chest and has a spell written into it; the book on the lectern is read,
// and the reward is found.
TEST_F(RoadPlaythrough, TheLibraryTriesTheHeroesAndGivesWhatItHas) {
    Playthrough run(Trip("Library", 20, 2, CharClass::Mage));
    Record().SetWeapon(1, WeaponFullDesc::Roll(CharClass::Mage, {}, 20, 0, 1, {{WeaponSkin::Book, 0}}));
    Record().SetWeapon(0, WeaponFullDesc::Roll(CharClass::Mage, {}, 20, 0, 1, {{WeaponSkin::Staff, 0}}));
    // He arrives with the staff from place 0 in hand and the book in place 1, so he has to change
    // to the book for the spell to be written into it.
    Record().chosenWpn = 0;
    const int coins = Record().coins;
    Play(run, {"GlobalMap", "Library", "GlobalMap"});
    ASSERT_TRUE(Persistence::Instance->LoadCurrent());
    // The last spell offered at that level.
    EXPECT_EQ(Record().weapons.at(1)->Perks, std::vector{WeaponPerk::BookSpell_MagicTrap});
    EXPECT_TRUE(Persistence::HasQuest(LocMID::MM_QUEST_ARMORIMPROVE));
    EXPECT_GE(Record().coins, coins + 100);
}

TEST_F(RoadPlaythrough, TheOldHunterAsksHisRiddleAndGivesHisGarmentForTheTemplesAnswer) {
    {
        Playthrough run(Trip("OldDude", 14));
        Play(run, {"GlobalMap", "OldDude", "GlobalMap"});
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        // The first trip only asks: the question is set and the quest begun, but nothing is
        // finished.
        EXPECT_EQ(Var(LS_OldDude::sQuestion), 1);
        EXPECT_EQ(Var(LS_OldDude::sQuestFinished), 0);
        EXPECT_TRUE(Persistence::HasQuest(LocMID::MM_QUEST_OLDDUDE));
    }
    World::Reset();
    Playthrough run(Trip("OldDude", 24, 2, CharClass::Archer));
    // What the riddle and the temple's end have written by now.
    Persistence::SetVar(LS_OldDude::sQuestion, 1);
    Persistence::AddJournalEntry(LocMID::MM_Q_OldDude0, LocMID::MM_QUEST_OLDDUDE);
    Persistence::SetVar(LS_OldDude::sAnswer, 1);
    Persistence::AddJournalEntry(LocMID::MM_Q_OldDude1, LocMID::MM_QUEST_OLDDUDE);
    const auto hunters = [](int player) {
        return std::ranges::count_if(Record(player).GetArmors(), [](const auto& armour) {
            return armour && armour->Skin == ArmorSkin::Hunter;
        });
    };
    // A hero may own a Hunter garment already, so the count before the trip is kept and each must
    // gain exactly one.
    const std::array before{hunters(0), hunters(1)};
    Play(run, {"GlobalMap", "OldDude", "GlobalMap"});
    RunFrames(2);
    EXPECT_FALSE(IsOnTheMap("OldDude"));
    ASSERT_TRUE(Persistence::Instance->LoadCurrent());
    EXPECT_EQ(Var(LS_OldDude::sQuestFinished), 1);
    EXPECT_EQ(Var("Map.Deactivate.OldDude"), 1);
    EXPECT_EQ(Persistence::GetQuestEntries(LocMID::MM_QUEST_OLDDUDE).back(), LocMID::MM_JRN_QuestCompleted);
    for (const int player : {0, 1}) EXPECT_EQ(hunters(player), before.at(player) + 1) << player;
}

}  // namespace
