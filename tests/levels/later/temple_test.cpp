/*
 * Plays the temple's three levels piece by piece: the talk and the lift at the gates, the four
 * waves of the ride, then the tombs with the last battle. The tests call level events directly and
 * step the simulation with RunUntil, RunSeconds or RunSteps until the script reaches the state in
 * question. The scripts set story progress, the next level and the quest variables, so values
 * compared later are read before the event that changes them. Open popups and equipment dialogs
 * have to be closed for a script to go on.
 */
#include "ai/ai_controller.h"
#include "camera_fx/global_vars.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "core/save/persistence.h"
#include "levels/later/ls_level_temple.h"
#include "levels/later/ls_level_temple02.h"
#include "levels/later/ls_level_temple03.h"
#include "levels/opening/ls_town_script.h"
#include "menus/ui_equipment_select_with_replace.h"
#include "players/keys.h"
#include "support/scene_visit_test.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

template <class Script>
class TempleTest : public SceneVisitTest<Script> {
protected:
    void Arrive(const char* scene, int players) {
        // A player can be added here but not taken away, so loops over party sizes go from one to
        // two. The player is added before the scene is entered.
        if (players == 2) this->AddSecondPlayer(CharClass::Archer);
        SceneVisitTest<Script>::Arrive(scene);
    }

    /// Popups take no answer in their first second.
    void ClosePopup() {
        ASSERT_TRUE(this->RunUntil(GUIDriver::IsPopupActive, 5));
        this->RunSeconds(1.1f);
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        this->RunFrames(2);
    }

    static void KnockOutAll() {
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
            // The dead are skipped, which lets a caller repeat this frame after frame while new
            // enemies appear.
            if (!enemy->IsDead()) StoryScript::KnockOut(enemy);
        }
    }
};

using GatesTest = TempleTest<LS_LevelTemple>;

// The mage may come last or first; the talk waits for everyone.
TEST_F(GatesTest, TheTalkStartsOnlyWhenTheMageAndEveryHeroHaveArrived) {
    for (const int players : {1, 2}) {
        SCOPED_TRACE(players);
        Arrive("LevelTemple", players);
        Level().Event000();
        // The mage and the heroes make players + 1 arrivals: two calls for one hero, three for
        // two. This loop makes all but the last, and both events count alike.
        for (int arrival = 0; arrival < players; ++arrival) {
            (arrival == 0 ? Level().Event100() : Level().Event5());
            // Two steps give a talk that starts too early the chance to show itself.
            RunSteps(2);
            EXPECT_FALSE(Level().IsDialoguePending()) << arrival;
        }
        Level().Event100();
        RunSteps(2);
        EXPECT_TRUE(Level().IsDialoguePending());
    }
}

TEST_F(GatesTest, TheShieldsHoldTheLiftSinksWithTheHeroesAndTheSoldiersRunAfterIt) {
    Arrive("LevelTemple", 2);
    Level().Event000();
    Level().EventGatesFree();
    // The heroes begin eleven units apart and have to end two apart, so the script must really
    // bring them to their places.
    Hero(0).Object().SetLocalPosition({74, 1.2f, 0});
    Hero(1).Object().SetLocalPosition({85, 1.2f, -2});
    // The guards of the gates come as the camera passes them; the heroes have dealt with them.
    for (int frame = 0; frame < 120; ++frame) {
        KnockOutAll();
        RunFrames(1);
    }
    // Taken before the ending starts, because the heroes' places are measured from where the mage
    // stands now.
    const Vec3 mage = Level().zuzodiSC->Object().LocalPosition();
    const float progress = Record().gameDonePercentage;
    Level().StartEndLevel();
    ASSERT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 40));
    // The second hero stands two units further right and 1.2 further back.
    for (int player = 0; player < 2; ++player) {
        // With the mage at x 60 and z 0, the first hero would belong at 80 and 0, the second at 82
        // and 1.2.
        EXPECT_NEAR(Position(player).x, mage.x + 20 + 2 * player, 0.25f) << player;
        EXPECT_NEAR(Position(player).z, mage.z + 1.2f * player, 0.35f) << player;
    }
    const std::array<int, 2> life{Hero(0).CurrentLife, Hero(1).CurrentLife};
    Level().DlgEvent0();
    // The wait watches the first hero alone. The loop after it then demands that the second is
    // down at the same moment, and that neither has lost life.
    ASSERT_TRUE(RunUntil([] { return Hero(0).GetStatus() == CharStatus::Down; }, 20));
    for (int player = 0; player < 2; ++player) {
        EXPECT_EQ(Hero(player).GetStatus(), CharStatus::Down) << player;
        EXPECT_EQ(Hero(player).CurrentLife, life.at(player)) << player;
    }

    const int exp = Record().Exp;
    // The heights are noted while the lift is at rest, so that the lift's and the heroes' descents
    // can be compared later.
    const float lift = Level().liftMover->LocalPosition().y;
    const std::array<float, 2> heights{Position(0).y, Position(1).y};
    // The effect has to come first, with the lift still standing, and the movement after it; two
    // separate waits prove that order.
    ASSERT_TRUE(RunUntil([] { return Level().liftVFX->ActiveSelf(); }, 30));
    EXPECT_FALSE(Level().IsLiftMoving());
    ASSERT_TRUE(RunUntil([] { return Level().IsLiftMoving(); }, 30));
    RunSteps(1);
    // The banner comes as the lift starts, long before the level ends.
    EXPECT_GT(Record().Exp, exp);
    EXPECT_TRUE(Level().liftLightning->ActiveSelf());
    ASSERT_TRUE(RunUntil([] { return Level().enemySC01->Object().ActiveSelf(); }, 30));
    EXPECT_FALSE(LevelSettings::IsFinishing());
    // The lift and both heroes must have sunk by the same ten units, which shows that the heroes
    // ride along and do not stay behind or fall.
    EXPECT_NEAR(Level().liftMover->LocalPosition().y, lift - 10, 0.05f);
    for (int player = 0; player < 2; ++player)
        EXPECT_NEAR(Position(player).y - heights.at(player), -10, 0.1f) << player;
    // The soldier's place is noted when the second one appears. He has to gain more than three
    // units to the right before the level finishes.
    const float chaser = Level().enemySC00->Object().LocalPosition().x;
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    EXPECT_GT(Level().enemySC00->Object().LocalPosition().x, chaser + 3);
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "LevelTemple02");
}

using ClimbTest = TempleTest<LS_LevelTemple02>;

TEST_F(ClimbTest, FourWavesComeOneAfterTheOtherAndTheLastEndsTheRideOnce) {
    // The waves add up to ten enemies for one hero and fifteen for two.
    const std::pair<int, std::array<int, 4>> cases[] = {{1, {4, 3, 2, 1}}, {2, {4, 4, 4, 3}}};
    for (const auto& [players, waves] : cases) {
        SCOPED_TRACE(players);
        Arrive("LevelTemple02", players);
        const float progress = Record().gameDonePercentage;
        for (int stage = 0; stage < LS_LevelTemple02::WAVES; ++stage) {
            ASSERT_TRUE(RunUntil([stage] { return Level().CurrentStage() == stage; }, 3)) << stage;
            EXPECT_EQ(LevelSettings::NumAlive(), waves.at(stage)) << stage;
            // A second passes with the wave alive, to show that time alone does not bring on the
            // next stage. Knocking the enemies out does, within the three seconds allowed above.
            RunSeconds(1);
            EXPECT_EQ(Level().CurrentStage(), stage);
            KnockOutAll();
        }
        ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
        // The extra second would reveal an ending that runs twice: progress would then have risen
        // by more than one.
        RunSeconds(1);
        EXPECT_FALSE(Level().WavesRunning());
        // The stage counts from 0, so after the last wave it stands at WAVES, one past the last
        // index, and stays there.
        EXPECT_EQ(Level().CurrentStage(), LS_LevelTemple02::WAVES);
        EXPECT_EQ(LevelSettings::NumAlive(), 0);
        EXPECT_EQ(Record().gameDonePercentage, progress + 1);
        EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "LevelTemple03");
    }
}

TEST_F(ClimbTest, TheBlocksKeepTogetherAndTakeTurnsToLead) {
    Arrive("LevelTemple02", 1);
    // Heroes who cannot be hurt survive the 600 steps, so their death cannot interrupt the ride.
    for (const Ref<CharController>& hero : StoryScript::Players()) hero->CantBeHurt = true;
    // Sets the blocks' speed for this test, so that at least three changes of lead fit into the
    // 600 steps.
    Level().moveSpeed = 12;
    const Vec3 offset = Level().block01->Position() - Level().block02->Position();
    std::vector<Ref<GameObject>> leaders{Level().Leader()};
    for (int step = 0; step < 600; ++step) {
        RunSteps(1);
        const Ref<GameObject> leader = Level().Leader();
        const Ref<GameObject> follower = leader == Level().block01 ? Level().block02 : Level().block01;
        // The offset is taken from follower to leader, whichever block leads. To keep it through a
        // change of lead, one block has to move round to the other side of its partner.
        ASSERT_LT(Distance(leader->Position() - follower->Position(), offset), 1e-3f) << step;
        // The lead passes on the step after the margin is crossed, never later.
        ASSERT_LE(leader->LocalPosition().y, Level().topMargin + 2 * Clock::STEP * Level().moveSpeed) << step;
        // A leader is noted when it changes, so the list holds turns, not steps. Four entries mean
        // three changes, and an equal first and third mean that the lead came back.
        if (leader != leaders.back()) leaders.push_back(leader);
    }
    ASSERT_GE(leaders.size(), 4u);
    EXPECT_NE(leaders[0], leaders[1]);
    EXPECT_EQ(leaders[0], leaders[2]);
}

using TempleEndTest = TempleTest<LS_LevelTemple03>;

TEST_F(TempleEndTest, TheLiftSetsTheHeroesDownAndGivesBackControlWhenItsTimeIsUp) {
    Arrive("LevelTemple03", 1);
    // The visit waits half a second after the scene has started.
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    EXPECT_FALSE(Level().IsLiftMoving());
    EXPECT_NEAR(Level().liftMover->LocalPosition().y, 0, 0.03f);
    EXPECT_NEAR(Position().y, 1.2f, 0.1f);
}

// The journal keeps each reading; the answer is the same however often it is read.
TEST_F(TempleEndTest, TheFirstHuntersNameIsFoundOnTheThirdTomb) {
    Arrive("LevelTemple03", 1);
    // The first tomb is read as a contrast: it opens a popup too, but leaves the hunter's answer
    // at 0.
    Level().OnRead00();
    ClosePopup();
    EXPECT_EQ(Persistence::GetVar(LS_LevelTemple03::sOldHunterAnswer), 0);
    for (int reading = 1; reading <= 2; ++reading) {
        Level().OnRead02();
        ClosePopup();
        RunSeconds(0.3f);
        EXPECT_EQ(Persistence::GetVar(LS_LevelTemple03::sOldHunterAnswer), 1);
        // The riddle has not been asked in this test, so the reading itself must have opened the
        // quest.
        ASSERT_TRUE(Persistence::HasQuest(LocMID::MM_QUEST_OLDDUDE));
        EXPECT_EQ(
            std::ranges::count(Persistence::GetQuestEntries(LocMID::MM_QUEST_OLDDUDE), LocMID::MM_Q_OldDude1),
            reading);
    }
}

TEST_F(TempleEndTest, EveryHeroTakesInDovIrezizTheSecondFromBehindTheFirst) {
    for (const int players : {1, 2}) {
        SCOPED_TRACE(players);
        Arrive("LevelTemple03", players);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
        const Vec3 altar = LevelPositionOf(*Level().dozadiruzuzTrigger);
        Hero(0).Object().SetLocalPosition({altar.x, 1.2f, altar.z - 3.6f});
        // The second hero starts two units to the left of the altar and has to be brought into
        // line with the first, two units behind him.
        if (players == 2) Hero(1).Object().SetLocalPosition({altar.x - 2, 1.2f, -2});
        Level().DozadiruzuzActivate();
        ASSERT_TRUE(RunUntil(GUIDriver::IsEquipmentActive, 10));
        if (players == 2) {
            EXPECT_NEAR(Position(1).x, Position(0).x, 0.25f);
            EXPECT_NEAR(Position(1).z, Position(0).z + 2, 0.35f);
        }
        EXPECT_FALSE(Level().dozadiruzuzTrigger->ActiveSelf());
        for (int player = 0; player < players; ++player) {
            EXPECT_EQ(std::ranges::count(Record(player).WeaponRollAttributes, WeaponRollAttribute::DovIreziz),
                      1)
                << player;
            // The new weapon may be sold on the spot, as any found one may.
            const Ref<UIEquipmentSelectWithReplace> dialog =
                player == 0 ? GUIDriver::Instance->p1Equipment : GUIDriver::Instance->p2Equipment;
            dialog->UserInput(MenuKey::Back);
            EXPECT_EQ(dialog->status, UIEquipmentSelectWithReplace::Status::AskDiscard) << player;
        }
        // Closes the dialogs of both heroes, so that the pass with two players does not begin with
        // one still open.
        GUIDriver::KillNewItemDialog();
    }
}

// Whatever the chasm called up still stands between the heroes and the way out.
TEST_F(TempleEndTest, TheLevelEndsWhenTheMageHisSoldiersAndTheGolemsAreAllDead) {
    Arrive("LevelTemple03", 1);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    Level().EventBattleChasm();
    // The two alive are the golems. One is knocked out now and the other is left standing on
    // purpose, to hold up the ending later.
    ASSERT_TRUE(RunUntil([] { return LevelSettings::NumAlive() == 2; }, 6));
    EXPECT_FALSE(Level().chasmWP->ScriptBlocked);
    StoryScript::KnockOut(Level().golem0->GetComponent<CharController>());

    const float progress = Record().gameDonePercentage;
    Level().ScriptEvent1();
    // The event shows the new item first and a popup after it. Both are closed in that order
    // before the wait for the final battle.
    ASSERT_TRUE(RunUntil(GUIDriver::IsEquipmentActive, 5));
    GUIDriver::KillNewItemDialog();
    ClosePopup();
    ASSERT_TRUE(RunUntil([] { return Level().IsFinalBattleOn(); }, 40));
    // The battle is on before the script mode ends, so this second wait makes sure that control is
    // back before anyone is knocked out.
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 20));
    for (const Ref<ScriptController>& enemy : {Level().zuzodiSC, Level().enemy01, Level().enemy02})
        StoryScript::KnockOut(enemy->GetComponent<CharController>());
    // Two seconds are also the limit for the real ending below, so a level that ignored the golem
    // would have finished by now.
    RunSeconds(2);
    EXPECT_FALSE(LevelSettings::IsFinishing());
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.Ruins02"), 0);

    StoryScript::KnockOut(Level().golem1->GetComponent<CharController>());
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 2));
    // The variables and the journal are checked a moment after the finish is flagged, to give the
    // closing steps time to write them.
    RunSeconds(0.3f);
    EXPECT_EQ(Persistence::GetVar("Map.Deactivate.Ruins02"), 1);
    EXPECT_EQ(Persistence::GetVar(LS_Town_Script::sTownStage), 4);
    EXPECT_EQ(std::ranges::count(Persistence::GetQuestEntries(LocMID::MM_QUEST_MAIN), LocMID::MM_JRN_Entry15),
              1);
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "GlobalMap");
}

}  // namespace
