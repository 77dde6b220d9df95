/*
 * Tests the two scenes of the town: the streets, where a mage visits three columns, and the
 * square, with a fight against replacements and a last one against the mage. Helpers put in idle
 * enemies, kill a chosen number and wait in the level's own time, because many checks are about
 * what stands at a given moment of a sequence. A visit in the streets needs a living enemy for its
 * spell to be cast, while the last fight has a fixture of its own that waits until it is on. The
 * closing test plays both scenes from the map and back and reads the saved record.
 */
#include "ai/ai_controller.h"
#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "ai/attacks/zuzodi_attack_script.h"
#include "camera_fx/special_magic_ball_guided_fx.h"
#include "camera_fx/sprite_animation_controller.h"
#include "camera_fx/test_fx_spawner.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "core/props/special_activatable_column.h"
#include "core/save/persistence.h"
#include "engine/physics/collider.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_rivur.h"
#include "players/keys.h"
#include "support/game_test.h"
#include "support/scene_visit_test.h"
#include "ui/gui_driver.h"

namespace {

constexpr float VISIT_SECONDS = 11;

class RivurTest : public SceneVisitTest<LS_Rivur> {
protected:
    /// A registered enemy far off, who neither moves nor strikes.
    static Ref<CharController> Bystander() {
        const Ref<GameObject> enemy =
            World::Instantiate(Template("enemies/footman"), {-8, 1.2f, 2}, Quat(), LevelSettings::SPT());
        enemy->GetComponent<AIController>()->SetEnabled(false);
        const Ref<CharController> character = enemy->GetComponent<CharController>();
        // Registering is what makes him count among the level's enemies, and as long as he lives a
        // visit's spell goes on.
        LevelSettings::RegisterSpawnedCharacter(character);
        return character;
    }

    static void KillAll(int most = 1000) {
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
            if (most == 0) return;
            // The list keeps the dead, so they are passed over without using up the count. With a
            // count of 3 and two dead ahead of four living, three of the four fall.
            if (enemy->IsDead()) continue;
            enemy->DoDmg(enemy->MaxLife * 10);
            --most;
        }
    }

    /// In the level's own seconds, which run at the game's speed.
    void Wait(float seconds) { RunSeconds(seconds / Clock::Scale()); }

    static bool IsBroken(const Special_ActivatableColumn& column) {
        return column.broken.front()->ActiveSelf();
    }

    /// Whether a spell of this rotation kind is in the level.
    static bool IsCast(int kind) {
        switch (kind) {
            case 0: return !World::FindComponents<Special_MagicBallGuidedFX>().empty();
            case 1: return !World::FindComponents<Script_ZuzodiMeteorAttack>().empty();
            default: return !World::FindComponents<ZuzodiAttackScript>().empty();
        }
    }
};

TEST_F(RivurTest, TheThreeVisitsCastEachSpellOnceInAnOrderOfTheirOwn) {
    std::set<std::vector<int>> orders;
    for (int visit = 0; visit < 6; ++visit) {
        Arrive("Rivur");
        std::vector<int> kinds = Level().rotations;
        // The order is kept before sorting, since sorted lists would be alike and the set would
        // hold only one.
        orders.insert(kinds);
        std::ranges::sort(kinds);
        EXPECT_EQ(kinds, (std::vector{0, 1, 2}));
    }
    EXPECT_GT(orders.size(), 1u);
}

// He binds the column with two bolts that outlast him by two seconds, and the spell goes on until nobody is
// left to fight.
TEST_F(RivurTest, AVisitLightsItsColumnCastsItsKindAndBreaksItOnceTheEnemiesAreDead) {
    Arrive("Rivur");
    // The camera follows the hero past the gates, which would start visits of their own.
    for (const Ref<Waypoint>& gate : Level().sequenceVererudWaypoints) gate->Disarm();
    for (int index = 0; index < 3; ++index) {
        // Somebody has to be alive when the visit ends, or the column would break at once and no
        // spell would be seen.
        Bystander();
        // Near enough for the fireball to find him.
        const Vec3 column = Level().columns[index]->Object().LocalPosition();
        Hero().Object().SetLocalPosition({column.x - 6, Position().y, 0});
        Level().VererudSequence(index, Level().sequenceVererud, false);
        Wait(4.2f);
        EXPECT_TRUE(LevelSettings::IsScriptActive());
        EXPECT_TRUE(Level().sequenceVererud->Object().ActiveSelf());
        ASSERT_EQ(Level().HandLightnings().size(), 2u);
        EXPECT_TRUE(Level().HandLightnings()[0] && Level().HandLightnings()[1]);
        Wait(3.5f);
        ASSERT_EQ(Level().HandLightnings().size(), 2u);
        // The list still has two places at 7.7 seconds, but the first reference is empty because
        // its bolt has gone.
        EXPECT_FALSE(Level().HandLightnings()[0]);

        // 4.2 and 3.5 seconds have passed, so waiting 11 - 7.6 = 3.4 more brings the visit to
        // 11.1, just after its end. The kind is set by then, but the spell appears only in the 1.1
        // seconds that follow.
        Wait(VISIT_SECONDS - 7.6f);
        const int kind = Level().rotations[index];
        EXPECT_EQ(Level().Rotation(), kind);
        EXPECT_FALSE(Level().sequenceVererudWaypoints[index]->ScriptBlocked);
        EXPECT_FALSE(Level().sequenceVererud->Object().ActiveSelf());
        EXPECT_FALSE(LevelSettings::IsScriptActive());
        EXPECT_FALSE(IsCast(kind)) << kind;
        Wait(1.1f);
        EXPECT_TRUE(IsCast(kind)) << kind;

        KillAll();
        RunSteps(1);
        EXPECT_EQ(Level().Rotation(), LS_Rivur::NO_ROTATION);
        EXPECT_TRUE(IsBroken(*Level().columns[index]));
        Wait(3);
    }
}

TEST_F(RivurTest, AVisitWithNobodyLeftBreaksItsColumnAtOnce) {
    Arrive("Rivur");
    // No enemy is put in here, so the visit ends with nobody to fight. MageEncounter2() belongs to
    // columns[1], as the list counts from 0.
    Level().MageEncounter2();
    Wait(VISIT_SECONDS + 0.03f);
    EXPECT_EQ(Level().Rotation(), LS_Rivur::NO_ROTATION);
    EXPECT_TRUE(IsBroken(*Level().columns[1]));
    EXPECT_FALSE(IsBroken(*Level().columns[0]));
}

// Whoever falls is replaced until twelve have come; those who fall together are replaced together.
TEST_F(RivurTest, TheSquareIsHeldUntilTwelveHaveComeAndMayEndWithSomeStillStanding) {
    struct Case {
        int players;
        int fallingTogether;
        size_t comeInAll;
        int standingAtTheEnd;
    };
    // One hero starts against three. Falling singly, 3 and nine replacements make 12, and the
    // fight ends with none standing; falling in threes, 3 + 3 + 3 + 3 make 12 and the last three
    // still stand. Two heroes start against four, so threes give 4 + 3 + 3 + 3 = 13, one past
    // twelve.
    for (const Case& c : {Case{1, 1, 12, 0}, Case{1, 3, 12, 3}, Case{2, 3, 13, 0}}) {
        if (c.players == 2) AddSecondPlayer(CharClass::Warrior);
        Arrive("Rivur02");
        Level().HealingRotationEvent();
        RunSteps(1);
        EXPECT_EQ(LevelSettings::NumAlive(), c.players == 2 ? 4 : 3);
        // The limit of 20 rounds ends the loop if the counter does not drop below 0; falling
        // singly, twelve enemies need twelve rounds.
        for (int round = 0; round < 20 && Level().HealingRotationCounter() >= 0; ++round) {
            EXPECT_TRUE(Level().healingRotationWP->ScriptBlocked);
            KillAll(c.fallingTogether);
            RunSteps(1);
        }
        EXPECT_EQ(Level().HealingRotationCounter(), -1) << c.fallingTogether;
        EXPECT_FALSE(Level().healingRotationWP->ScriptBlocked);
        // GetActiveEnemies() counts the dead as well, so its size is the number who came.
        EXPECT_EQ(LevelSettings::GetActiveEnemies().size(), c.comeInAll)
            << c.players << " " << c.fallingTogether;
        EXPECT_EQ(LevelSettings::NumAlive(), c.standingAtTheEnd) << c.players << " " << c.fallingTogether;
    }
}

class RivurColumnTest : public RivurTest {
protected:
    // The base set-up has to run before the scene is loaded. If the fight does not begin in time,
    // the failed ASSERT_TRUE here keeps the test body from running.
    void SetUp() override {
        RivurTest::SetUp();
        Arrive("Rivur02");
        Level().LastEvent();
        ASSERT_TRUE(RunUntil([] { return Level().IsFinalFightOn(); }, 15));
    }

    static CharController& Mage() { return *Level().finalBossVererud; }
    static int Shown() { return Level().finalColumnAO->CurrentHealth; }

    static std::vector<int> Strike(int times) {
        std::vector<int> shown;
        for (int i = 0; i < times; ++i) {
            LevelSettings::SPT()->Send("OnColumnHit", 4);
            shown.push_back(Shown());
        }
        return shown;
    }

    static bool IsUp() {
        return !Level().IsColumnDown() && Mage().CantBeHurt && Level().roundsSpawner->Enabled() &&
               Level().finalColumnAOCollider->Enabled();
    }
};

TEST_F(RivurColumnTest, FiveBlowsPutItOutForTwentySecondsAndItShieldsTheMageAfreshEachTime) {
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(Mage().ShieldPoints, LS_Rivur::FINAL_SHIELD_POINTS);
    EXPECT_NEAR(Mage().Object().LocalPosition().x, 48, 0.5f);

    // A value of its own makes the change visible: the 1 must become 0 when the column goes out,
    // and the 3 set later must become FINAL_SHIELD_POINTS when it returns, not be added to it.
    Mage().ShieldPoints = 1;
    EXPECT_EQ(Strike(5), (std::vector{80, 60, 40, 20, 0}));
    EXPECT_TRUE(Level().IsColumnDown());
    EXPECT_FALSE(Mage().CantBeHurt || Level().roundsSpawner->Enabled() ||
                 Level().finalColumnAOCollider->Enabled());
    EXPECT_EQ(Mage().ShieldPoints, 0);
    // Blows on a column that is out are not counted, so they do not shorten the five needed next
    // time.
    EXPECT_EQ(Strike(2), (std::vector{0, 0}));
    EXPECT_EQ(Level().ColumnHits(), 0);

    Wait(Level().deactivatedTime - 0.5f);
    EXPECT_TRUE(Level().IsColumnDown());
    Mage().ShieldPoints = 3;
    Wait(1);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(Mage().ShieldPoints, LS_Rivur::FINAL_SHIELD_POINTS);
    // The shown health stays at 0 after the column is back and starts afresh with the next blow,
    // at 80.
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Strike(1), std::vector{80});
}

// His death puts the column out and pays for the town: coins for each hero, a reward and the completion.
TEST_F(RivurColumnTest, HisDeathFreesTheTownAndLeadsBackToTheMap) {
    const int coins = Record().coins;
    // The mage cannot be hurt while the column is up, so it is put out before the killing blow.
    Strike(5);
    Mage().DoDmg(Mage().MaxLife * 10);
    ASSERT_TRUE(RunUntil(GUIDriver::IsPopupActive, 5));
    EXPECT_TRUE(Level().IsColumnDown());
    RunSeconds(1.2f);
    GUIDriver::UserInputStatic(0, MenuKey::Accept);
    ASSERT_TRUE(RunUntil(GUIDriver::IsEquipmentActive, 5));
    EXPECT_EQ(Record().coins, coins + LS_Rivur::COINS);
    GUIDriver::KillNewItemDialog();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 5));
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "GlobalMap");
}

TEST_F(RivurTest, TheCrowsRiseTogetherFanOutAndAreGoneForGood) {
    Arrive("Rivur");
    std::vector<Vec3> start;
    for (const Ref<SpriteAnimationController>& crow : Level().crows)
        start.push_back(crow->Object().Position());
    // A copy of the list, so the check after the flight does not depend on what the level still
    // holds in its own.
    const std::vector<Ref<SpriteAnimationController>> crows = Level().crows;
    Level().CrowsFlyEvent();
    EXPECT_FALSE(Level().crowsTrigger->ActiveSelf());
    Wait(2.5f);
    const Vec3 first = crows.front()->Object().Position() - start.front();
    const Vec3 last = crows.back()->Object().Position() - start.back();
    EXPECT_GT(first.y, last.y);
    EXPECT_LT(first.x, last.x);
    EXPECT_GT(last.x, 0);

    ASSERT_TRUE(RunUntil([] { return !Level().AreCrowsFlying(); }, 10));
    for (const Ref<SpriteAnimationController>& crow : crows) EXPECT_FALSE(crow->Object().ActiveSelf());
    // A late wing beat finds no crow to move.
    Level().Event500();
    RunSeconds(1);
}

// Each scene of the town names both mages; the square needs room for four at once.
TEST_F(RivurTest, ValidateAsksForBothMagesAndFourPlacesOnTheSquare) {
    // The first text leaves out finalBossVererud, the second sequenceVererud, and the third names
    // both mages but gives three spawn points where four are needed.
    const std::pair<std::string, std::string> cases[] = {
        {"sequenceVererud: \"@Visit\"", "finalBossVererud must be"},
        {"finalBossVererud: \"@Visit\", healingRotationEnemy: enemies/footman, healingRotationWP: \"@Gate\", "
         "healingRotationSpawnpoints: [\"@A\", \"@A\", \"@A\"]",
         "sequenceVererud must be"},
        {"sequenceVererud: \"@Visit\", finalBossVererud: \"@Visit\", healingRotationEnemy: enemies/footman, "
         "healingRotationWP: \"@Gate\", healingRotationSpawnpoints: [\"@A\", \"@A\", \"@A\"]",
         "at least 4 spawn points"},
    };
    for (const auto& [links, complaint] : cases) {
        LoadSceneText(fmt::format(R"(
base: kits/yard
LS_Rivur: {{specialFXs: [rivur/fireball, rivur/meteor, rivur/ring], {}}}
children:
  - {{name: Visit, base: rivur/visit_mage, at: [8, 1.2, 0], active: false}}
  - {{name: A, base: markers/spawn_right, at: [9, 1.2, 0]}}
  - {{name: Gate, base: markers/waypoint, at: [0, 3, 0], Waypoint: {{Index: 0}}}}
)",
                                  links));
        Level().Validate();
        EXPECT_TRUE(TookError(complaint)) << complaint;
    }
}

TEST_F(RivurTest, TheStreetsLeadToTheSquare) {
    Arrive("Rivur");
    Level().EventEndPartOne();
    EXPECT_TRUE(LevelSettings::IsFinishing());
    EXPECT_EQ(LevelSettings::Instance->NextLevelPath, "Rivur02");
}

using RivurPlaythrough = GameTest;

// Both scenes, twice, alone and in a pair: what they won is in the record the map loads, and the town is
// still on the map.
TEST_F(RivurPlaythrough, WonFromTheMapTwiceByOneHeroAndByTwo) {
    for (const int players : {1, 2}) {
        World::Reset();
        Playthrough run({.from = "GlobalMap",
                         .until = "GlobalMap",
                         .via = {"Rivur", "GlobalMap", "Rivur"},
                         .players = players,
                         .difficulty = 1,
                         .level = 19});
        // Read after the run has been set up and before it plays, so that only what the trips
        // bring is compared.
        const int coins = Persistence::GetPData(0)->coins;
        ASSERT_TRUE(run.Run()) << run.Failure();
        std::vector<std::string> visited;
        for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
        EXPECT_EQ(visited, (std::vector<std::string>{"GlobalMap", "Rivur", "Rivur02", "GlobalMap", "Rivur",
                                                     "Rivur02", "GlobalMap"}));
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        // Two wins at COINS for each hero make 2 * COINS alone and 4 * COINS in a pair. Other
        // finds may add to it, hence at least.
        EXPECT_GE(Persistence::GetPData(0)->coins, coins + 2 * LS_Rivur::COINS * players);
    }
}

}  // namespace
