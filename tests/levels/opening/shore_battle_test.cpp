/*
 * Plays the shore battle through its level script: one test fights for the gate, the other talks
 * until the level ends. Script() reads LevelScript::Instance, so Land must load the scene first.
 * Events and objects are called directly, and frames are then run until LevelSettings or GUIDriver
 * shows the awaited state.
 */
#include "core/level_settings.h"
#include "core/objects/breakable_object.h"
#include "core/objects/waypoint.h"
#include "levels/opening/ls_shore_battle.h"
#include "players/keys.h"
#include "support/player_test.h"
#include "ui/gui_driver.h"

namespace {

class ShoreBattleTest : public PlayerTest {
protected:
    static LS_ShoreBattle& Script() { return *LevelScript::Instance.As<LS_ShoreBattle>(); }

    void Land() {
        World::LoadSceneNow("ShoreBattle");
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
    }

    /// Waits for the fisherman to finish, and gives the answer in that row.
    void Answer(int row) {
        ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 60));
        RunSeconds(1);
        // Row 0 is accepted without moving, while row 2 takes two presses of Down first.
        for (int i = 0; i < row; ++i) GUIDriver::UserInputStatic(0, MenuKey::Down);
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        RunFrames(2);
    }
};

TEST_F(ShoreBattleTest, TheGeneralBurstsTheGateWhenHisLastManFalls) {
    Land();
    Script().wp4->OnReach();
    RunSeconds(1);
    // With enemies still standing, a hit on the door must neither break it nor start a scene.
    Script().door->OnWpnHit(UNNUMBERED_HIT, -1);
    EXPECT_TRUE(Script().door->intactState->ActiveSelf());
    EXPECT_FALSE(LevelSettings::IsScriptActive());

    const float generalX = Script().generalBoss->Object().LocalPosition().x;
    for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) StoryScript::KnockOut(enemy);
    // Waits for the scene to start before waiting for its end; the second wait alone would pass at
    // once, since no script is active yet.
    ASSERT_TRUE(RunUntil(LevelSettings::IsScriptActive));
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }));
    EXPECT_FALSE(Script().door->intactState->ActiveSelf());
    EXPECT_FALSE(Script().wp4->ScriptBlocked);
    EXPECT_NEAR(Script().generalBoss->Object().LocalPosition().x, generalX - 6, 0.3f);
    EXPECT_EQ(LevelSettings::NumAlive(), 1);
}

TEST_F(ShoreBattleTest, OnlyLeavingEndsTheTalkAndTheCoinsWaitForTheCoat) {
    AddSecondPlayer(CharClass::Mage);
    Land();
    const int coins = Record().coins;
    Script().EndEvent();
    Answer(0);
    Answer(1);
    Answer(2);
    ASSERT_TRUE(RunUntil(GUIDriver::IsEquipmentActive, 30));
    // Six seconds with the item dialog open must pay nothing. The 50 coins are due once it is
    // closed.
    RunSeconds(6);
    EXPECT_EQ(Record().coins, coins);

    GUIDriver::KillNewItemDialog();
    RunSeconds(1);
    EXPECT_EQ(Record().coins, coins + 50);
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.ShoreBattle"), 1);
    EXPECT_TRUE(LevelSettings::IsFinishing());
}

}  // namespace
