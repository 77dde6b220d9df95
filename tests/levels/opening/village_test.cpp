/*
 * Tests the attack on the village, the rite that raises the heroes and the night that follows,
 * scene by scene. Tests load a scene, let its script run or call its events, and use Arrives to
 * wait for the next scene by name. Fell strikes somebody down at once, which lets deaths be timed
 * against the script. Several checks of progress and experience make sure that a level's end is
 * counted once, even when two causes for it meet.
 */
#include "ai/ai_controller.h"
#include "camera_fx/sprite_animation_controller.h"
#include "core/level_settings.h"
#include "levels/opening/ls_level1_script.h"
#include "levels/opening/ls_level1night_script.h"
#include "support/player_test.h"
#include "ui/gui_driver.h"

namespace {

class VillageTest : public PlayerTest {
protected:
    static void Fell(CharController& victim) { StoryScript::KnockOut(&victim); }

    // Gives false on a timeout instead of failing by itself, so the caller has to check the
    // result.
    [[nodiscard]] bool Arrives(std::string_view scene, float seconds = 15) {
        return RunUntil([&] { return World::SceneName() == scene; }, seconds);
    }
};

class VillageAttackTest : public VillageTest {
protected:
    static LS_Level1_Script& Script() { return *LevelScript::Instance.As<LS_Level1_Script>(); }

    void WatchOpening() {
        // High enough that no reward in these tests brings a level, which would reset the count.
        Record().charLevel = 20;
        World::LoadSceneNow("VillageAttack");
        ASSERT_TRUE(RunUntil(LevelSettings::IsScriptActive));
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 20));
    }
};

TEST_F(VillageAttackTest, TheTeacherKillsTheStrongmanAndTheVillagersEscape) {
    WatchOpening();
    EXPECT_TRUE(RunUntil([] { return Find<CharController>("Strongman")->bDied; }, 1));
    // The teacher is looked for among active objects, the girl among inactive ones as well: he may
    // be merely hidden, but she must be gone altogether.
    EXPECT_FALSE(World::Find("Teacher"));
    EXPECT_FALSE(World::Find("Girl", Search::IncludeInactive));
    EXPECT_EQ(Hero().CurrentLife, Hero().MaxLife);
}

TEST_F(VillageAttackTest, TheCrowsFlyOutOfSight) {
    WatchOpening();
    // A copy of the list, so the wait at the end does not depend on what the script does with its
    // own.
    const auto crows = Script().crows;
    Script().CrowsFlyEvent();
    RunSeconds(2.2f);
    for (const auto& crow : crows) EXPECT_EQ(crow->currentAnim, PBAnimationEnum::Run);
    EXPECT_TRUE(RunUntil([&] { return !crows.back()->Object().ActiveSelf(); }, 3));
}

TEST_F(VillageAttackTest, OnePlayersDeathStrikesDownTheOtherAndTheStoryGoesOn) {
    AddSecondPlayer(CharClass::Mage);
    WatchOpening();
    Fell(Hero(1));
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing));
    // The first hero was not touched by the test, so his death comes from the script's answer to
    // the other's.
    EXPECT_TRUE(Hero().IsDead());
    ASSERT_TRUE(Arrives("Resurrection"));
    EXPECT_EQ(Record().gameDonePercentage, 1);
}

TEST_F(VillageAttackTest, TheLevelEndsOnceWhenAPlayerFallsJustAfterTheVererud) {
    WatchOpening();
    Script().ScriptEvent666();
    Fell(*Script().vererud);
    ASSERT_TRUE(RunUntil([] { return Script().vererud->bDied; }));
    // The vererud is dead but the end has not begun, and in this gap the hero falls as well. Both
    // deaths can end the level, yet progress of 1 and 100 experience allow for a single ending.
    EXPECT_FALSE(LevelSettings::IsFinishing());
    Fell(Hero());
    ASSERT_TRUE(RunUntil([] { return Hero().bDied; }));
    ASSERT_TRUE(Arrives("Resurrection"));
    EXPECT_EQ(Record().gameDonePercentage, 1);
    EXPECT_EQ(Record().Exp, 100);
}

TEST_F(VillageTest, EachOfTheVererudsSpellsHurtsOnlyThoseWhoStayInItsWay) {
    const struct {
        int attack;
        // How far the mage stands from the hero along x when the hero is in the way, chosen for
        // each spell.
        float distance;
    } spells[] = {
        {AttackId::Strike1, 6}, {AttackId::Strike2, 6}, {AttackId::Strike4, 2}, {AttackId::Superstrike, 8}};
    for (const auto& [attack, distance] : spells) {
        for (const bool inTheWay : {true, false}) {
            SCOPED_TRACE(fmt::format("attack {}, in the way: {}", attack, inTheWay));
            // Enter is called for each case, so the hero starts every spell with full life.
            // Doubled braces come out of the format as single ones, and a distance of 6 gives "at:
            // [6, 1.2, 0]".
            Enter(fmt::format(
                "base: kits/yard\nchildren:\n"
                "  - {{name: Mage, base: bosses/vererud, at: [{}, 1.2, 0], AIController: {{enabled: "
                "false}},\n"
                "     ScriptController: {{enabled: true}}, CharController: {{TurnedRight: false}}}}",
                distance));
            // Out of the way means 2.2 further back and 1.5 to the side; the mage still aims along
            // the old line.
            Hero().Object().SetLocalPosition(inTheWay ? Vec3(0, 1.2f, 0) : Vec3(-2.2f, 1.2f, 1.5f));
            Find<ScriptController>("Mage")->Strike(attack);
            // Splits the spell in two: after 0.6 seconds nobody may be hurt yet, and by 3.1
            // seconds the hero is hurt exactly if he stood in the way.
            RunSeconds(0.6f);
            EXPECT_EQ(Hero().CurrentLife, Hero().MaxLife) << "too little warning";
            RunSeconds(2.5f);
            EXPECT_EQ(Hero().CurrentLife < Hero().MaxLife, inTheWay);
        }
    }
}

TEST_F(VillageTest, TheRiteRaisesBothHeroes) {
    AddSecondPlayer(CharClass::Rogue);
    World::LoadSceneNow("Resurrection");
    RunSeconds(5);
    EXPECT_TRUE(Hero(0).bDied && Hero(1).bDied);
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 120));
    for (int player : {0, 1}) {
        // Raised but barely alive: one point of life, which must be full again on arrival in the
        // next scene.
        EXPECT_EQ(Hero(player).CurrentLife, 1);
        EXPECT_EQ(Hero(player).BloodThresholdParamOverride, 0.5f);
        EXPECT_TRUE(Reaches(CharController::AnimationHash_Walk, player, 3));
        EXPECT_FALSE(Hero(player).Object().FindDescendant("blood_pool")) << "the pool stays where he lay";
    }
    ASSERT_TRUE(Arrives("NightVillage"));
    RunSeconds(1);
    EXPECT_EQ(Hero().CurrentLife, Hero().MaxLife);
}

TEST_F(VillageTest, TheRiteCanBeSkipped) {
    World::LoadSceneNow("Resurrection");
    RunSeconds(2);
    pad.Tap(PadElement::Start);
    // The rite may take up to 120 seconds in the test above, so an arrival within 2.5 shows that
    // it was cut short.
    EXPECT_TRUE(Arrives("NightVillage", 2.5f));
}

TEST_F(VillageTest, DazivWaitsForAnAnswerAndThePierLeadsToTheShip) {
    // Gives Level2 the plain yard as its content, which is enough to see that the pier leads
    // there.
    AddContent("scenes/Level2.yaml", "base: kits/yard");
    World::LoadSceneNow("NightVillage");
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 40));
    // Long enough for a talk that went on by itself to end; the script must still be waiting for
    // the answer.
    RunSeconds(20);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    pad.Tap(PadElement::A);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 40));

    LS_Level1Night_Script& script = *LevelScript::Instance.As<LS_Level1Night_Script>();
    EXPECT_EQ(script.dyingVillager->GetCurrentAnimationHash(), Name("Villager-die"));
    EXPECT_TRUE(script.firstStrongman->IsFriendly);
    Record().charLevel = 20;
    script.EventEnd();
    // Read after the first ending, so it already holds the reward. The second call must add
    // nothing to it.
    const int rewarded = Record().Exp;
    script.EventEnd();
    EXPECT_EQ(Record().Exp, rewarded) << "for the second player to cross the line";
    ASSERT_TRUE(Arrives("Level2", 2.5f));
    EXPECT_EQ(Record().gameDonePercentage, 1);
}

}  // namespace
