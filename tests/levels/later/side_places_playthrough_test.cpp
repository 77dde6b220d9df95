/*
 * Sends the bot from the world map to a side place and back, and checks what the visit gave and
 * what was saved. Trip builds the options, Play runs them and compares the scenes visited, and the
 * tests prepare records and story variables between building a run and playing it. After a run the
 * current save is loaded again, where stored results matter, before the records are read.
 */
#include "ai/ai_game_manager.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/physics/collider.h"
#include "items/armor_full_desc.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_old_dude.h"
#include "levels/story_script.h"
#include "support/game_test.h"
#include "world_map/map_trigger.h"

namespace {

using Scenes = std::vector<std::string>;

class SidePlacePlaythrough : public GameTest {
protected:
    static Playthrough::Options Trip(const char* place, int level, CharClass charClass = CharClass::Warrior,
                                     int players = 1) {
        return {.from = "GlobalMap",
                .until = "GlobalMap",
                .via = {place},
                .charClass = charClass,
                .players = players,
                .difficulty = 1,
                .level = level};
    }

    // The whole list must match, including the map at both ends, so a detour or a repeated visit
    // fails.
    static void Play(Playthrough& run, const Scenes& scenes) {
        ASSERT_TRUE(run.Run()) << run.Failure();
        Scenes visited;
        for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
        EXPECT_EQ(visited, scenes);
    }

    // A place counts as open when its zone's collider is enabled. A missing zone is reported as a
    // failure of its own, because the false returned for it would otherwise satisfy a test that
    // expects the place to be closed.
    static bool IsOnTheMap(std::string_view location) {
        for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>()) {
            if (zone->objID == location) return zone->GetComponent<Collider>()->Enabled();
        }
        ADD_FAILURE() << "the map has no " << location;
        return false;
    }

    static PersData& Record(int player = 0) { return *Persistence::GetPData(player); }
    static float Var(std::string_view name) { return Persistence::GetVar(name); }
};

// The mage takes up his book at the chest and has a spell written into it; the book on the lectern is read,
// and the reward is found.
TEST_F(SidePlacePlaythrough, TheLibraryTriesTheHeroesAndGivesWhatItHas) {
    Playthrough run(Trip("Library", 20, CharClass::Mage, 2));
    Record().SetWeapon(1, WeaponFullDesc::Roll(CharClass::Mage, {}, 20, 0, 1, {{WeaponSkin::Book, 0}}));
    Record().SetWeapon(0, WeaponFullDesc::Roll(CharClass::Mage, {}, 20, 0, 1, {{WeaponSkin::Staff, 0}}));
    // He starts with the staff in slot 0 in hand and the book in slot 1, so the spell can reach
    // the book only if he changes weapons on the way.
    Record().chosenWpn = 0;
    const int coins = Record().coins;
    Play(run, {"GlobalMap", "Library", "GlobalMap"});
    // Makes the checks below read what was saved, not what was left in memory.
    ASSERT_TRUE(Persistence::Instance->LoadCurrent());
    // The last spell offered at that level.
    EXPECT_EQ(Record().weapons.at(1)->Perks, std::vector{WeaponPerk::BookSpell_MagicTrap});
    EXPECT_TRUE(Persistence::HasQuest(LocMID::MM_QUEST_ARMORIMPROVE));
    EXPECT_GE(Record().coins, coins + 100);
}

TEST_F(SidePlacePlaythrough, TheOldHunterAsksHisRiddleAndGivesHisGarmentForTheTemplesAnswer) {
    {
        // The inner block ends this run before the world is reset and the second one is built.
        Playthrough run(Trip("OldDude", 14));
        Play(run, {"GlobalMap", "OldDude", "GlobalMap"});
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        EXPECT_EQ(Var(LS_OldDude::sQuestion), 1);
        EXPECT_EQ(Var(LS_OldDude::sQuestFinished), 0);
        EXPECT_TRUE(Persistence::HasQuest(LocMID::MM_QUEST_OLDDUDE));
    }
    World::Reset();
    Playthrough run(Trip("OldDude", 24, CharClass::Archer, 2));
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
    // Counted beforehand, since a hero may already own such a garment; the visit must add exactly
    // one for each player.
    const std::array before{hunters(0), hunters(1)};
    Play(run, {"GlobalMap", "OldDude", "GlobalMap"});
    // Gives the map two frames to settle. Its zone is checked on the live scene, before the save
    // is loaded.
    RunFrames(2);
    EXPECT_FALSE(IsOnTheMap("OldDude"));
    ASSERT_TRUE(Persistence::Instance->LoadCurrent());
    EXPECT_EQ(Var(LS_OldDude::sQuestFinished), 1);
    EXPECT_EQ(Var("Map.Deactivate.OldDude"), 1);
    EXPECT_EQ(Persistence::GetQuestEntries(LocMID::MM_QUEST_OLDDUDE).back(), LocMID::MM_JRN_QuestCompleted);
    for (const int player : {0, 1}) EXPECT_EQ(hunters(player), before.at(player) + 1) << player;
}

TEST_F(SidePlacePlaythrough, FallingInTheRunesingersTrialAndTryingAgainLeadsOn) {
    Playthrough run(Trip("Library", 18));
    bool fallen = false;
    // Knocks the hero out once, in the middle of the fight. The flag spares him on the second
    // attempt, which would otherwise end the same way.
    run.onFrame = [&] {
        if (fallen || World::SceneName() != "Library" || !AIGameManager::IsFighting() ||
            LevelSettings::IsScriptActive()) {
            return;
        }
        StoryScript::KnockOut(StoryScript::Player());
        fallen = true;
    };
    ASSERT_TRUE(run.Run()) << run.Failure();
    EXPECT_TRUE(fallen);
    // Visit 0 is the map the trip starts from, so 1 is the library.
    EXPECT_EQ(run.Visits().at(1).deaths, 1);
}

}  // namespace
