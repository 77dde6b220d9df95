/*
 * Loads the two camp scenes for real and drives their scripts through the events the level would
 * raise. Arrive first stores level and landscape as persisted variables, then loads the scene, so
 * the script under test starts from those values. From then on each test works on the live script
 * through Mission, advances the simulation by frames, steps or seconds, and reads the results from
 * level state shared by the whole scene: enemies, popup, camera layer, script activity and the
 * hero's coins. Payment is judged by comparing the coin total before and after an event.
 */
#include "ai/ai_controller.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "levels/story_script.h"
#include "modes/challenges/scalable_enemy.h"
#include "modes/scalable/ls_random_encounter_scalable.h"
#include "modes/scalable/ls_random_skirmish_scalable.h"
#include "support/fight_test.h"
#include "ui/gui_driver.h"

namespace {

/// A random camp as the board starts it: one warrior at level 30, in the landscape that the board chose.
template <class Script>
class RandomCampTest : public FightTest {
protected:
    // Runs before the test body, so mode and hero level are in place before the first scene loads.
    // The 30 matches the default level of Arrive.
    RandomCampTest() {
        Persistence::Instance->gameMode = GameMode::Challenges;
        Record().charLevel = 30;
    }

    // Looked up anew on each call, because each Arrive loads a scene. A reference kept from before
    // an Arrive must not be used after it.
    static Script& Mission() { return *LevelScript::Instance.As<Script>(); }

    // The variables have to be written before the load, since the script is started by it. A
    // failed assertion in here leaves only this helper, not the calling test, which then runs on.
    void Arrive(const char* scene, float landscape = 0, int level = 30) {
        Persistence::SetVar(CGMMissionRecord::VarLevel, static_cast<float>(level));
        Persistence::SetVar(CGMMissionRecord::VarChallenges, 0);
        Persistence::SetVar(CGMMissionRecord::VarLandscape, landscape);
        World::LoadSceneNow(scene);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        // Half a second more after the pause ends, so that tests do not act on the very first
        // moments of the level.
        RunSeconds(0.5f);
    }

    static void KnockOutAll() {
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies())
            if (!enemy->IsDead()) StoryScript::KnockOut(enemy);
    }

    /// The popup takes no answer in its first second.
    void Accept() {
        ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 5));
        // Just over the second in which the tap would be lost.
        RunSeconds(1.1f);
        pad.Tap(PadElement::A);
        RunFrames(2);
    }

    // Takes the total expected at the end, not the gain, so callers read the coins before the end
    // event and add the reward.
    void ExpectRewardsAndWayBack(int coins) {
        Accept();
        ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
        RunSeconds(0.5f);
        EXPECT_EQ(Record().coins, coins);
    }
};

using CampsTest = RandomCampTest<RandomCampScript>;

// The board's marker stands in the landscape that the camp is dressed in: each of the four shows its own
// country and background, with the gates and their spawn points where the other landscapes have them.
TEST_F(CampsTest, EachCampIsDressedForTheLandscapeThatTheBoardChose) {
    for (const char* scene : {"RandomForestEncounterScalable", "RandomForestSkirmishScalable"}) {
        for (int landscape = 0; landscape < BIOME_COUNT; ++landscape) {
            SCOPED_TRACE(fmt::format("{} {}", scene, landscape));
            // Passes 10 to 13, so the tens digit must be ignored: 12 has to give landscape 2.
            Arrive(scene, static_cast<float>(landscape + 10));
            EXPECT_EQ(Mission().ChosenBiome(), landscape);
            // Indexed by landscape number, so the order here is part of the check and there must
            // be one entry for each landscape.
            const std::array countries{&Mission().ForestObjects, &Mission().MeadowOBjects,
                                       &Mission().BeachOBjects, &Mission().SandOBjects};
            // Checks the other countries too, so one that stays visible alongside the chosen one
            // fails.
            for (int other = 0; other < BIOME_COUNT; ++other)
                EXPECT_EQ(countries[other]->at(0)->ActiveSelf(), other == landscape) << other;
            EXPECT_EQ(LevelSettings::Instance->BackgroundLevelPath, Mission().backgrounds.at(landscape));
            EXPECT_EQ(LevelSettings::Instance->LevelTier, 30);
            for (const Ref<Waypoint>& gate : Mission().blockedWaypoints)
                EXPECT_GE(gate->SpawnPoints.size(), 4u) << gate->Object().name;
        }
    }
}

using SupplyCampTest = RandomCampTest<LS_RandomEncounterScalable>;

TEST_F(SupplyCampTest, OneHeroHasTwoHuntersAndTwoHeroesOneAndTheyAreSizedToTheMission) {
    for (const int players : {1, 2}) {
        SCOPED_TRACE(players);
        // Added before the scene loads, so that the camp already starts with two heroes.
        if (players == 2) AddSecondPlayer(CharClass::Mage);
        Arrive("RandomForestEncounterScalable", 0, 45);
        const auto& followers = Mission().followers;
        ASSERT_EQ(followers.size(), 2u);
        EXPECT_TRUE(followers[0]->Object().ActiveInHierarchy());
        // The second hunter stays in the list when two heroes play, but inactive; the size of the
        // list does not tell who is present.
        EXPECT_EQ(followers[1]->Object().ActiveInHierarchy(), players == 1);
        EXPECT_FALSE(LevelSettings::AnyAlive()) << "the hunters are no enemies";

        // Before the level is known the hunters wait for it; then they are sized for it.
        const Ref<CharController> hunter = followers[0]->GetComponent<CharController>();
        // Puts hunter and level back to the unknown state, then restarts the sizing through the
        // event. With the tier at 0 for 1.2 seconds the hunter must stay at 0; once it is 45, he
        // must take it up within 0.6 seconds.
        hunter->CalculatedLevel = 0;
        LevelSettings::Instance->LevelTier = 0;
        Mission().Event000();
        RunSeconds(1.2f);
        EXPECT_EQ(hunter->CalculatedLevel, 0);
        LevelSettings::Instance->LevelTier = 45;
        RunSeconds(0.6f);
        EXPECT_EQ(hunter->CalculatedLevel, 45);
    }
}

// The first try locks the chest against further tries at once, while the popup follows only after
// more than 0.3 seconds. The chest can be tried again as soon as the popup is up, and no second
// popup follows the first.
TEST_F(SupplyCampTest, TheLockedChestRattlesAndSaysSoOnce) {
    Arrive("RandomForestEncounterScalable");
    ActiveObject& chest = *Mission().chestAO;
    chest.OnActivated(&Hero());
    EXPECT_FALSE(chest.Activatable);
    // Tried again before the popup: nothing.
    chest.OnActivated(&Hero());
    RunSeconds(0.3f);
    EXPECT_FALSE(GUIDriver::IsPopupActive());
    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 1));
    EXPECT_TRUE(chest.Activatable);
    Accept();
    EXPECT_FALSE(GUIDriver::IsPopupActive());
}

// Who unlocks the chest: the first hunter standing, an absent one too. Whoever never arrives unlocks it when
// the wait runs out.
struct Unlocking {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int players;
    // Indices into the followers list; 0 is the hunter who is asked first.
    std::vector<int> fallen;
    // Object name of the expected follower. Not read when the chest stays locked, as the test
    // returns before comparing it.
    const char* unlocker;
    /// Seconds from the heroes' arrival until the chest is open, within the wait for one who walks up and
    /// past it for one who never comes; 0 when it stays locked.
    float opensWithin;
};

class SupplyChestTest : public SupplyCampTest, public testing::WithParamInterface<Unlocking> {};

// Knocks out the listed followers, raises the chest event and measures how long the waypoint stays
// blocked. The late timer event and the opening of the chest follow, to show that neither the
// unlocking nor the payment happens twice.
TEST_P(SupplyChestTest, TheFirstHunterStandingUnlocksTheChestOnceAndTheCameraGoesOn) {
    const Unlocking& unlocking = GetParam();
    if (unlocking.players == 2) AddSecondPlayer(CharClass::Archer);
    Arrive("RandomForestEncounterScalable");
    for (const int fallen : unlocking.fallen)
        StoryScript::KnockOut(Mission().followers.at(fallen)->GetComponent<CharController>());
    RunSeconds(1);
    ActiveObject& chest = *Mission().chestAO;
    // The hunter comes from near the chest, as he would after the last fight.
    const Vec3 chestAt = chest.Object().Parent()->LocalPosition();
    // An inactive follower is left where he is, so he can never walk up and only the end of the
    // wait can open the chest for him.
    for (const auto& follower : Mission().followers)
        if (follower->Object().ActiveSelf()) follower->Object().SetLocalPosition(chestAt + Vec3(-3, 1.2f, 0));
    const int coins = Record().coins;

    Mission().ChestEvent();
    // With nobody to unlock it, the camera must not be held at all. Seven seconds outlast the
    // longest limit in the table, so a late unlocking would show as a changed chest event.
    if (unlocking.opensWithin == 0) {
        EXPECT_FALSE(Mission().Unlocker());
        EXPECT_FALSE(Mission().chestWP->ScriptBlocked);
        EXPECT_FALSE(LevelSettings::IsScriptActive());
        RunSeconds(7);
        EXPECT_EQ(chest.EventOnActivate, "EventChestClosed");
        return;
    }
    ASSERT_TRUE(Mission().Unlocker());
    EXPECT_EQ(Mission().Unlocker()->Object().name, unlocking.unlocker);
    RunSteps(2);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    float waited = 0;
    // Counts in tenths of a second. The cap of 8 ends the loop if the waypoint never opens, and
    // since it lies above each limit in the table, the check below then fails.
    while (Mission().chestWP->ScriptBlocked && waited < 8) {
        RunSeconds(0.1f);
        waited += 0.1f;
    }
    EXPECT_LE(waited, unlocking.opensWithin);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    // The timer firing after the hunter's arrival makes no second unlocking.
    Mission().Event2000();
    // Leaves a second unlocking time to show itself as a running script.
    RunSeconds(1.5f);
    EXPECT_FALSE(LevelSettings::IsScriptActive());

    chest.OnActivated(&Hero());
    RunSteps(2);
    // Each hero is paid in full: two heroes bring twice MISSION_COINS.
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS * unlocking.players);
    EXPECT_FALSE(chest.currentlyActive) << "opens once";
}

// In the third case index 0 has fallen, so the choice falls on index 1, the Elder, although two
// heroes play and he is inactive.
const Unlocking UNLOCKINGS[] = {
    {"OneHeroTheHunterWalksUp", 1, {}, "Hunter", 5.5f},
    {"OneHeroTheElderBehindAFallenHunter", 1, {0}, "Elder", 5.5f},
    {"TwoHeroesTheAbsentElderByTheWait", 2, {0}, "Elder", 6.5f},
    {"OneHeroBothFallen", 1, {0, 1}, "", 0},
};
INSTANTIATE_TEST_SUITE_P(Unlockings, SupplyChestTest, testing::ValuesIn(UNLOCKINGS),
                         [](const auto& unlocking) { return std::string(unlocking.param.name); });

TEST_F(SupplyCampTest, TheEndPaysOnceThoughReachedTwice) {
    Arrive("RandomForestEncounterScalable");
    const int coins = Record().coins;
    // Both calls come before any frame runs, so the second must be refused at once; otherwise the
    // total would hold the reward twice.
    Mission().EndEvent();
    Mission().EndEvent();
    ExpectRewardsAndWayBack(coins + ScalableLevelScript::MISSION_COINS);
}

using WarCampTest = RandomCampTest<LS_RandomSkirmishScalable>;

// One step ahead of the mission within its stage, in the strongest class; past thirty the tables wrap round.
TEST_F(WarCampTest, ATentsPackIsTheStrongClassOfTheNextStep) {
    // The pairs fit the level's remainder by thirty, rounded down to a multiple of three, plus 5:
    // 59 leaves 29, rounds to 27 and gives 32, while 60 leaves 0 and gives 5 again.
    const std::pair<int, int> cases[] = {{30, 5},  {32, 5},  {33, 8}, {45, 20},
                                         {57, 32}, {59, 32}, {60, 5}, {90, 5}};
    for (const auto& [level, wave] : cases)
        EXPECT_EQ(LS_RandomSkirmishScalable::TentWave(level), wave) << level;
}

TEST_F(WarCampTest, ATentOpensOnlyWhileNoEnemyIsAboutAndItsPackComesOnce) {
    Arrive("RandomForestSkirmishScalable", 3, 57);
    // Keeps the hero on his feet while pack and straggler stand around him.
    Hero().CantBeHurt = true;
    const auto layer = [] { return CameraParentBehavior::Instance->CurrentWPLayer; };
    const auto settled = [] { return !LevelSettings::IsScriptActive(); };

    // A straggler keeps the tent shut; one that has been cleared away does not.
    const Ref<CharController> straggler = Spawn("sailor", 6);
    Mission().OnEnterSecret2();
    RunSeconds(2);
    EXPECT_EQ(layer(), ScalableLevelScript::MAIN_LAYER);
    // A refused entry must not use up the pack, or the tent would be empty when it opens later.
    EXPECT_FALSE(Mission().TentSpawned(2));
    World::Destroy(&straggler->Object());
    Mission().OnEnterSecret2();
    ASSERT_TRUE(RunUntil(settled, 5));
    EXPECT_EQ(layer(), 2);
    // Layers and tents count from 1 but the door arrays from 0, so tent 2 has its doors at index
    // 1.
    EXPECT_NEAR(Position().x, LevelPositionOf(*Mission().secretLevelEnter[1]).x, 0.5f);
    EXPECT_NEAR(CameraX(), Position().x, 10);

    const auto pack = LevelSettings::GetActiveEnemies();
    ASSERT_GE(pack.size(), 1u);
    EXPECT_LE(pack.size(), 2u);
    EXPECT_TRUE(pack[0]->GetComponent<ScalableEnemy>()->Elite);
    // Nobody leaves while they stand.
    Mission().OnEnterBack2();
    RunSeconds(2);
    EXPECT_EQ(layer(), 2);

    KnockOutAll();
    RunSeconds(1);
    Mission().OnEnterBack2();
    ASSERT_TRUE(RunUntil(settled, 5));
    EXPECT_EQ(layer(), ScalableLevelScript::MAIN_LAYER);
    EXPECT_NEAR(Position().x, LevelPositionOf(*Mission().secretLevelBack[1]).x, 0.5f);

    // Entering again is allowed; only the pack is not repeated.
    Mission().OnEnterSecret2();
    ASSERT_TRUE(RunUntil(settled, 5));
    EXPECT_EQ(layer(), 2);
    EXPECT_FALSE(LevelSettings::AnyAlive()) << "a tent's pack comes only once";
}

TEST_F(WarCampTest, FromTheThirdChestOnEachPaysFortyAHero) {
    for (const int players : {1, 2}) {
        SCOPED_TRACE(players);
        if (players == 2) AddSecondPlayer(CharClass::Rogue);
        Arrive("RandomForestSkirmishScalable");
        std::vector<Ref<ActiveObject>> chests;
        // The order matters: pay depends on how many chests were opened before, not on which one
        // it is. The first two pay nothing, whichever tents they stand in.
        for (const char* name : {"Tent1Chest0", "Tent2Chest0", "Tent2Chest1", "Tent3Chest0", "CampChest"})
            chests.push_back(World::Find(name)->GetComponent<ActiveObject>());
        std::vector<int> paid;
        for (const Ref<ActiveObject>& chest : chests) {
            // Read again before each chest, so that every entry in paid is that chest's own gain.
            const int coins = Record().coins;
            chest->OnActivated(&Hero());
            RunSteps(2);
            paid.push_back(Record().coins - coins);
            EXPECT_FALSE(chest->currentlyActive);
        }
        const int share = LS_RandomSkirmishScalable::CHEST_COINS * players;
        EXPECT_EQ(paid, (std::vector<int>{0, 0, share, share, share}));
        // Five in both passes, so the count has to start from zero with each arrival.
        EXPECT_EQ(Mission().ChestsOpened(), 5);
    }
}

TEST_F(WarCampTest, TheEndPaysOnceThoughReachedTwice) {
    // The same double call as for the supply camp, here against the skirmish script and in another
    // landscape.
    Arrive("RandomForestSkirmishScalable", 2);
    const int coins = Record().coins;
    Mission().EndEvent();
    Mission().EndEvent();
    ExpectRewardsAndWayBack(coins + ScalableLevelScript::MISSION_COINS);
}

}  // namespace
