/*
 * Follows the heroes from the ship through the crystal's explosion to the shore. The ship tests
 * start with Board and set events off through the script object or by knocking out characters,
 * while the later scenes are loaded directly. Blows to the crystal go straight to its hit method,
 * so their cost in health can be measured without a fight.
 */
#include "ai/ai_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "engine/ui/image.h"
#include "levels/opening/ls_level2_1_script.h"
#include "levels/opening/ls_level2_script.h"
#include "support/player_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

class ShipTest : public PlayerTest {
protected:
    static LS_Level2_Script& Script() { return *LevelScript::Instance.As<LS_Level2_Script>(); }

    void Board() {
        World::LoadSceneNow("Level2");
        RunFrames(2);
        // The level begins paused, so events are held back until it runs, and a few steps more let
        // it settle.
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        RunSteps(10);
    }

    static void HitCrystal(int attackID) {
        HitReaction reaction{};
        Script().crystal->ReceiveHit(Hero().ID, 0, attackID, UNNUMBERED_HIT, -1, reaction);
    }

    [[nodiscard]] bool ArrivesAt(std::string_view scene, float seconds) {
        return RunUntil([&] { return World::SceneName() == scene; }, seconds);
    }
};

TEST_F(ShipTest, TheRackWaitsForPlayerTwoAndThenOpensTheWay) {
    AddSecondPlayer(CharClass::Archer);
    Board();
    Script().ScriptEvent1();
    EXPECT_FALSE(GUIDriver::IsEquipmentActive());
    ASSERT_TRUE(RunUntil(GUIDriver::IsEquipmentActive));
    EXPECT_NEAR(Position(1).x, Position(0).x - 2, 0.3f);

    // Time alone must not open the way: after 5 s the waypoint is still blocked, and it is freed
    // once the dialog is closed.
    RunSeconds(5);
    EXPECT_TRUE(Script().firstWaypoint->ScriptBlocked);
    GUIDriver::KillNewItemDialog();
    EXPECT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }));
    EXPECT_FALSE(Script().firstWaypoint->ScriptBlocked);
}

TEST_F(ShipTest, TheCaptivesGetAshoreOnceBothGuardsAreDead) {
    Board();
    StoryScript::KnockOut(Script().slaveOne->cc());
    // One guard down is not enough, so 4 s must pass without a scene starting.
    RunSeconds(4);
    EXPECT_FALSE(LevelSettings::IsScriptActive());

    StoryScript::KnockOut(Script().slaveTwo->cc());
    ASSERT_TRUE(RunUntil(LevelSettings::IsScriptActive));
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 40));
    EXPECT_FALSE(Script().SmithWaypoint->ScriptBlocked);
    EXPECT_FALSE(Script().Smith->Object().ActiveSelf());
    for (const Ref<CharController>& captive : Script().captives) {
        EXPECT_GT(captive->Object().LocalPosition().z, 13) << captive->Object().name;
    }
    EXPECT_EQ(Persistence::GetQuestEntries(LocMID::MM_QUEST_MAIN).back(), LocMID::MM_JRN_Entry3);
}

TEST_F(ShipTest, TheCrystalCountsEachKindOfBlowAndBreaksOnlyOnce) {
    Board();
    // A reference, so that reads show the crystal's present health and the assignment further down
    // really sets it.
    int& health = Script().crystal->CurrentHealth;
    for (const auto& [attack, loss] :
         {std::pair{AttackId::Strike1, 20}, {AttackId::Strike4, 40}, {AttackId::Superstrike, 100}}) {
        const int before = health;
        HitCrystal(attack);
        EXPECT_EQ(before - health, loss);
    }
    EXPECT_FALSE(LevelSettings::IsFinishing());

    // The blow costs 40, which would leave -10; health has to stop at 0.
    health = 30;
    HitCrystal(AttackId::Strike4);
    EXPECT_EQ(health, 0);
    // Read after the breaking blow, so its reward is already included. Level and experience are
    // compared together, and a second blow may change neither.
    const std::pair earned{Record().charLevel, Record().Exp};
    HitCrystal(AttackId::Strike4);
    EXPECT_EQ(std::pair(Record().charLevel, Record().Exp), earned);
    EXPECT_EQ(Record().gameDonePercentage, 1);
    EXPECT_TRUE(ArrivesAt("CrystalExplosion", 10));
}

// Once the heroes are on their feet again a stray arrow could still find one of them.
TEST_F(ShipTest, AFallAfterTheCrystalHasBrokenDoesNotUndoTheVictory) {
    Board();
    Script().crystal->CurrentHealth = 10;
    HitCrystal(AttackId::Strike1);
    // Falls between the break and the change of scene, which the next line confirms, so the hero
    // dies while the victory is still pending.
    RunSeconds(2.2f);
    ASSERT_EQ(World::SceneName(), "Level2");
    StoryScript::KnockOut(&Hero());
    ASSERT_TRUE(RunUntil([] { return Hero().bDied; }));
    EXPECT_TRUE(ArrivesAt("CrystalExplosion", 5));
}

TEST_F(ShipTest, TheExplosionStaysSlowThroughAPauseAndGrantsNothing) {
    AddSecondPlayer(CharClass::Mage);
    World::LoadSceneNow("CrystalExplosion");
    ASSERT_TRUE(RunUntil(LevelSettings::IsScriptActive));
    // Pausing and resuming must bring back the slow 0.4 and not the ordinary speed.
    LevelSettings::SetPausedNoMenu(true);
    LevelSettings::SetPausedNoMenu(false);
    EXPECT_FLOAT_EQ(Clock::Scale(), 0.4f);

    const Ref<Image> white = LevelScript::Instance.As<LS_Level2_1_Script>()->whiteOverlay;
    EXPECT_TRUE(RunUntil([&] { return white->color.a == 1; }, 12));
    ASSERT_TRUE(ArrivesAt("Shore", 10));
    RunFrames(2);
    // On the shore the slow motion must be gone and the speed from the player's options back in
    // force.
    EXPECT_FLOAT_EQ(Clock::Scale(), Persistence::GetGameOptions().GetGameSpeed());
    EXPECT_EQ(Record().Exp, 0);
}

TEST_F(ShipTest, BothHeroesGetUpOnTheShoreAndWalkOff) {
    AddSecondPlayer(CharClass::Rogue);
    World::LoadSceneNow("Shore");
    RunFrames(2);
    EXPECT_TRUE(Reaches("Special_ShoreDown", 1));
    EXPECT_TRUE(Reaches("Special_ShoreGetup", 0, 15));
    // The second hero gets up after the first, within 2 s. The level is already finishing when the
    // first walks, and the second must still follow.
    EXPECT_TRUE(Reaches("Special_ShoreGetup", 1, 2));
    EXPECT_TRUE(Reaches("Walk", 0, 5));
    EXPECT_TRUE(LevelSettings::IsFinishing());
    EXPECT_TRUE(Reaches("Walk", 1, 2));
}

TEST_F(ShipTest, StartSkipsTheShore) {
    World::LoadSceneNow("Shore");
    RunSeconds(1);
    pad.Tap(PadElement::Start);
    RunFrames(4);
    EXPECT_TRUE(LevelSettings::IsFinishing());
}

}  // namespace
