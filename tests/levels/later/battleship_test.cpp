/*
 * Checks the ship level in pieces and then as whole trips from the map. The piecewise tests load
 * the scene, call the level's own events directly and step the game by hand, so each stage is
 * reached without fighting through the ones before it. The last test lets the bot play the level
 * through instead, and looks at the route it took and the coins in the reloaded save.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "engine/render/camera.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_level_ship.h"
#include "players/keys.h"
#include "support/game_test.h"
#include "support/scene_visit_test.h"
#include "ui/gui_driver.h"

namespace {

using Sizes = std::vector<int>;

// How far along x the heroes and the camera are shifted to skip the deck's fights.
constexpr float QUARTERDECK = 60;

class BattleshipTest : public SceneVisitTest<LS_LevelShip> {
protected:
    /// Wakes the first `count` sleepers of the deck and kills each group as it rises.
    Sizes GroupsOf(size_t count) {
        // The copy keeps the whole crew, so a sleeper beyond `count` who woke by mistake would be
        // counted too. `count` must not exceed its size.
        std::vector<Ref<CharController>> sleepers = Level().challengeEnemies;
        Level().challengeEnemies.assign(sleepers.begin(), sleepers.begin() + count);
        Level().ChallengeEvent();
        Sizes groups;
        // Ten rounds bound the loop, so a challenge that never ends fails the test instead of
        // hanging it.
        for (int round = 0; round < 10 && Level().ChallengeActive(); ++round) {
            RunSteps(2);
            int awake = 0;
            for (const Ref<CharController>& sleeper : sleepers) {
                // A sleeper who is still friendly has not been woken yet.
                if (sleeper->IsDead() || sleeper->isFriendly) continue;
                ++awake;
                sleeper->DoDmg(sleeper->MaxLife);
            }
            // Rounds in which nobody is up are left out, so pauses between groups don't show in
            // the result.
            if (awake > 0) groups.push_back(awake);
        }
        return groups;
    }

    /// Brings the heroes and the camera past the deck's fights, to the crystal.
    void BoardTheQuarterdeck() {
        for (const Ref<CharController>& hero : StoryScript::Players()) {
            const Vec3 at = hero->Object().Position();
            hero->Object().SetPosition({at.x + QUARTERDECK, at.y, at.z});
        }
        CameraParentBehavior::Instance->ResetWaypoint(false);
        GameObject& camera = Camera::Main()->Object();
        const Vec3 at = camera.Position();
        // The camera moves by the same distance as the heroes, which keeps them in the same place
        // relative to it.
        camera.SetPosition({at.x + QUARTERDECK, at.y, at.z});
        RunSeconds(0.5f);
    }

    static void AcceptThePopup() {
        if (GUIDriver::IsEquipmentActive()) GUIDriver::KillNewItemDialog();
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
    }
};

// The size of a group depends on how many are left, so each row is its first group followed by the
// row for the rest: six wake 1 and leave five, whose row is 2, 1, 2.
TEST_F(BattleshipTest, TheSleepersWakeOneOrTwoAtATimeAndTheLastAlone) {
    for (const auto& [count, groups] : std::initializer_list<std::pair<size_t, Sizes>>{
             {6, {1, 2, 1, 2}}, {5, {2, 1, 2}}, {4, {2, 2}}, {3, {1, 2}}, {2, {2}}, {1, {1}}}) {
        Arrive("LevelShip");
        EXPECT_EQ(GroupsOf(count), groups) << count;
        EXPECT_FALSE(Level().challengeWP->ScriptBlocked) << count;
    }
}

TEST_F(BattleshipTest, OnlyTheSleepersHoldTheCamera) {
    Arrive("LevelShip");
    const Ref<CharController> stranger = Level().challengeEnemies.back();
    // Taken off the list before GroupsOf copies it, so the stranger is neither woken with the
    // others nor killed by the helper. He stays alive and hostile while the challenge ends.
    Level().challengeEnemies.pop_back();
    StoryScript::SetFriendly(stranger, false);
    GroupsOf(Level().challengeEnemies.size());
    EXPECT_FALSE(stranger->IsDead());
    EXPECT_FALSE(Level().ChallengeActive());
    EXPECT_FALSE(Level().challengeWP->ScriptBlocked);
}

// Both heroes watch him bring the deck down, land in the hold with him, and are paid each.
TEST_F(BattleshipTest, TheMageWaitsForBothHeroesDragsThemDownAndPaysForTwo) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("LevelShip");
    const int coins = Record().coins;
    const GameObject& deck = *Level().objsToDeactivate.front();
    BoardTheQuarterdeck();
    Level().OnUpperCrystalHit();
    ASSERT_TRUE(RunUntil([&] { return !deck.ActiveSelf(); }, 30));
    const std::vector<Ref<CharController>> heroes = StoryScript::Players();
    for (size_t i = 0; i < heroes.size(); ++i)
        EXPECT_NEAR(heroes[i]->Object().LocalPosition().x, Level().gotoPos[i]->LocalPosition().x, 0.6f) << i;
    EXPECT_TRUE(Level().objsToActivate.front()->ActiveSelf());

    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }));
    // The last waypoint has come down to its target's height along with the fight.
    EXPECT_FLOAT_EQ(Level().lastWP->LocalPosition().y, Level().lastWPTarget->LocalPosition().y);
    const Ref<CharController> mage = Level().lastBoss;
    for (const Ref<CharController>& body : {heroes[0], heroes[1], mage}) {
        // Both bounds matter: above -3 a body would still be up on the deck, below -6 it would
        // have dropped through the hold.
        EXPECT_LT(body->Object().Position().y, -3) << body->Object().name;
        EXPECT_GT(body->Object().Position().y, -6) << body->Object().name;
    }

    // A second hit on the crystal must not start the scene again.
    Level().OnUpperCrystalHit();
    EXPECT_FALSE(LevelSettings::IsScriptActive());

    mage->DoDmg(mage->MaxLife);
    // Popups may come one after another, so the key is pressed again at each check until the level
    // is finishing.
    ASSERT_TRUE(RunUntil([] {
        AcceptThePopup();
        return LevelSettings::IsFinishing();
    }));
    // Fifty coins for each of the two heroes, and exactly that.
    EXPECT_EQ(Record().coins, coins + 100);
}

using BattleshipPlaythrough = GameTest;

// What they won is in the record the map loads, and the ship is still there to be boarded again.
TEST_F(BattleshipPlaythrough, WonFromTheMapTwiceByOneHeroAndByTwo) {
    for (const int players : {1, 2}) {
        World::Reset();
        Playthrough run({.from = "GlobalMap",
                         .until = "GlobalMap",
                         .via = {"LevelShip", "GlobalMap", "LevelShip"},
                         .players = players,
                         .difficulty = 1,
                         .level = 16});
        // Read once the run has set up its record but before it plays, so only what the trips earn
        // is measured.
        const int coins = Persistence::GetPData(0)->coins;
        ASSERT_TRUE(run.Run()) << run.Failure();
        std::vector<std::string> visited;
        for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
        EXPECT_EQ(visited, (std::vector<std::string>{"GlobalMap", "LevelShip", "GlobalMap", "LevelShip",
                                                     "GlobalMap"}));
        // Loading replaces the record in memory, so winnings that were never saved would be
        // missing from the check below.
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        // Two wins at 50 coins a hero: at least 100 for one hero and 200 for a pair. Other coins
        // may be picked up on the way, hence no exact sum.
        EXPECT_GE(Persistence::GetPData(0)->coins, coins + 2 * 50 * players);
    }
}

}  // namespace
