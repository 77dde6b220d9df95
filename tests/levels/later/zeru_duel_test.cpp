/*
 * Takes the duel level from the heroes' arrival to its end, checking where heroes and fighters
 * stand and which flags and blocks are set on the way. StartDuels waits out the opening walk and
 * moves the heroes until the encounter runs; the tests about the duels begin there and then read
 * the pair flags, meeting points and waypoint from the live level. The watching and running-on
 * stage is played with one hero and with two. Faulty pairings need no level at all: small scenes
 * built from text are handed to Validate.
 */
#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "engine/scene/world.h"
#include "levels/later/ls_zeru01_5.h"
#include "support/scene_visit_test.h"

namespace {

using Duel = LS_Zeru01_5;

class ZeruDuelTest : public SceneVisitTest<Duel> {
protected:
    void SetUp() override {
        SceneVisitTest::SetUp();
        // The flag is read at this point, before the scene is entered, so a derived fixture has to
        // set it before it calls this SetUp; set any later, it changes nothing.
        if (twoPlayers) AddSecondPlayer(CharClass::Archer);
        Arrive("Zeru01_5");
    }

    static float EncounterX() { return LevelPositionOf(Level().encounterWP->Object()).x; }
    static float X(const Ref<ScriptController>& fighter) { return fighter->Object().LocalPosition().x; }

    /// From the end of the opening walk to the duels, which the camera's arrival on the field begins.
    void StartDuels() {
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 15));
        // Step by step, for the camera to follow them as it would walkers.
        for (int frame = 0; frame < 1000 && !LevelSettings::IsScriptActive(); ++frame) {
            for (const Ref<CharController>& hero : Duel::Players()) {
                const Vec3 at = hero->Object().LocalPosition();
                // The clamp stops a hero at the waypoint: from 49.95, with the waypoint at 50, the
                // step gives 50 and not 50.05. At 0.1 a frame, the 1000 frames allow for a walk of
                // up to about 100 units.
                hero->Object().SetLocalPosition({std::min(at.x + 0.1f, EncounterX()), at.y, at.z});
            }
            RunFrames(1);
        }
        // The loop also ends when its frames run out, and an active script alone does not prove
        // that the duels are on, so the encounter itself is waited for.
        ASSERT_TRUE(RunUntil([] { return Level().IsEncounterActive(); }, 20));
    }

    bool twoPlayers = false;
};

TEST_F(ZeruDuelTest, TheHeroesWalkOutOfTheBreachAndAreLetGoOnceTheyArrive) {
    const float start = Position().x;
    // Checked before the wait, which would otherwise succeed at once if no opening script had
    // started.
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 15));
    EXPECT_NEAR(Position().x, start + Duel::OPENING_WALK, 0.3f);
}

// Going down to the chasm the plain is left behind, with the last tent of the camp on it.
TEST_F(ZeruDuelTest, GoingDownLeavesThePlainAndItsTentBehind) {
    ASSERT_TRUE(RunUntil([] { return LevelSettings::Instance->BackgroundLoaded; }, 5));
    ASSERT_TRUE(World::Find("WestClash"));
    Level().DownEvent();
    RunFrames(3);
    // Two different outcomes are expected: the tent is switched off but still reachable through
    // the level, while WestClash can no longer be found by name.
    EXPECT_FALSE(Level().tentObj->ActiveSelf());
    EXPECT_FALSE(World::Find("WestClash"));
}

// Each pair meets three quarters of the way from the warrior to the soldier, and trades blows there.
TEST_F(ZeruDuelTest, ThePairsMeetNearTheSoldiersAndTradeBlows) {
    // Starting places are read before StartDuels, because the fighters leave them once the
    // encounter runs and the expected meeting points are worked out from them.
    std::vector<float> soldiersFrom;
    std::vector<float> warriorsFrom;
    for (size_t i = 0; i < Level().ourFighters.size(); ++i) {
        soldiersFrom.push_back(X(Level().footsoliders[i]));
        warriorsFrom.push_back(X(Level().ourFighters[i]));
    }
    StartDuels();
    // Adds the attack ids of both fighters of a pair, so that a blow from either one changes the
    // total.
    const auto blows = [](size_t pair) {
        return Level().ourFighters[pair]->GetComponent<CharController>()->currentAttackGlobalID +
               Level().footsoliders[pair]->GetComponent<CharController>()->currentAttackGlobalID;
    };
    std::vector<int> before;
    for (size_t i = 0; i < Level().ourFighters.size(); ++i) before.push_back(blows(i));

    // The sizes must agree before the loop uses a fighter's index to read a meeting point.
    ASSERT_EQ(Level().MeetingPoints().size(), Level().ourFighters.size());
    for (size_t i = 0; i < Level().ourFighters.size(); ++i) {
        // Both sides first close in by 8. A warrior from x 10 and a soldier from x 46 give 18 and
        // 38, so their point is 18 + 0.75 * 20 = 33, nearer the soldier.
        const float warrior = warriorsFrom[i] + 8;
        const float soldier = soldiersFrom[i] - 8;
        EXPECT_NEAR(Level().MeetingPoints()[i].x, warrior + 0.75f * (soldier - warrior), 0.3f) << i;
    }
    RunSeconds(4);
    for (size_t i = 0; i < Level().ourFighters.size(); ++i) {
        const Ref<ScriptController>& warrior = Level().ourFighters[i];
        const Ref<ScriptController>& soldier = Level().footsoliders[i];
        EXPECT_LT(X(warrior), X(soldier)) << i;
        // The warrior must stay on the left. Each of the two may stand half the gap from the
        // meeting point plus the slack, hence the doubled sum as the widest distance allowed.
        EXPECT_LT(X(soldier) - X(warrior), 2 * (Duel::HALF_GAP + Duel::PLACE_SLACK)) << i;
        EXPECT_NE(blows(i), before[i]) << i;
    }
}

// A fighter driven off walks back, and his pair waits for him; the other keeps his place.
TEST_F(ZeruDuelTest, AFighterDrivenFromHisPlaceWalksBackWhileHisPairWaits) {
    StartDuels();
    // The push runs along x and drives a fighter away from his partner: the soldier, on the right,
    // by +4 and the warrior, on the left, by -4. The flag is the whole value expected for the
    // pair, so no other bit may be set with it.
    struct Case {
        bool soldier;
        float push;
        unsigned flag;
    };
    for (const Case& push : {Case{true, 4, Duel::EnemyReturning}, Case{false, -4, Duel::FriendReturning}}) {
        SCOPED_TRACE(push.soldier ? "soldier" : "warrior");
        // Both cases use the second pair, so the flags must be clear again before the next push,
        // or the return of the first fighter would be mistaken for that of the second.
        ASSERT_TRUE(RunUntil([] { return Level().PairFlags().at(1) == 0; }, 5));
        const Ref<ScriptController> driven = push.soldier ? Level().footsoliders[1] : Level().ourFighters[1];
        const Ref<ScriptController> other = push.soldier ? Level().ourFighters[1] : Level().footsoliders[1];
        const Vec3 from = driven->Object().LocalPosition();
        driven->Object().SetLocalPosition(from + Vec3(push.push, 0, 0));
        RunSteps(2);
        EXPECT_EQ(Level().PairFlags()[1], push.flag);
        // A blow asked for just before lands a moment later.
        RunSeconds(0.7f);
        // He must still be on his way here. Were he already back, his partner would be free to
        // fight and the two values taken next would prove nothing.
        ASSERT_EQ(Level().PairFlags()[1], push.flag);
        // The partner's place and attack id as he begins to wait; neither may change until the
        // flags clear, apart from a small tolerance in x.
        const float otherAt = X(other);
        const int otherBlows = other->GetComponent<CharController>()->currentAttackGlobalID;

        ASSERT_TRUE(RunUntil([] { return Level().PairFlags()[1] == 0; }, 8));
        EXPECT_NEAR(X(driven), from.x, 0.4f);
        EXPECT_NEAR(X(other), otherAt, 0.3f);
        EXPECT_EQ(other->GetComponent<CharController>()->currentAttackGlobalID, otherBlows);
    }
}

TEST_F(ZeruDuelTest, TheFinalWaypointEndsTheLevelOnlyOnceTheLastGuardFalls) {
    // The test brings its own guard and registers him with the level, so that one enemy is known
    // to be alive when the final waypoint is reached.
    const Ref<GameObject> guard =
        World::Instantiate(Template("enemies/footman"), {104, 1.2f, 0}, Quat(), LevelSettings::SPT());
    LevelSettings::RegisterSpawnedCharacter(guard->GetComponent<CharController>());
    const float progress = Record().gameDonePercentage;
    Level().FinalWPEvent();
    // The two waits bracket a delay: the blocker is still inactive after 0.1 s and active by 0.3
    // s. The level is not finishing even a second later, since the guard lives.
    RunSeconds(0.1f);
    EXPECT_FALSE(Level().chasmBlocker->ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_TRUE(Level().chasmBlocker->ActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(LevelSettings::IsFinishing());

    guard->GetComponent<CharController>()->DoDmg(100000);
    RunSteps(3);
    EXPECT_TRUE(LevelSettings::IsFinishing());
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
    // Progress is read again after a second because the guard stays dead and the reward must not
    // be given twice: from 10 it goes to 11 and stays there.
    RunSeconds(1);
    EXPECT_EQ(Record().gameDonePercentage, progress + 1);
}

// Every soldier needs his warrior, and the pairs' return has handlers for four of them.
class ZeruDuelSceneTest : public GameTest {};

TEST_F(ZeruDuelSceneTest, PairsThatDoNotMatchOrAreTooManyAreReported) {
    struct Case {
        int soldiers;
        int warriors;
        const char* complaint;
    };
    // In the first case the lists differ in length. In the second they match, so the number of
    // pairs is all that is left to complain about.
    for (const auto& [soldiers, warriors, complaint] :
         {Case{1, 2, "pairs 1 soldiers with 2 warriors"}, Case{5, 5, "more than 4 duel pairs"}}) {
        std::string fighters;
        std::vector<std::string> soldierNames;
        std::vector<std::string> warriorNames;
        // Fighters of both kinds are made up to the longer count, and the two lists name just as
        // many as the case asks for. With 1 soldier and 2 warriors the scene holds S0, W0, S1 and
        // W1, and S1 is in no list.
        for (int i = 0; i < std::max(soldiers, warriors); ++i) {
            // Doubled braces come out as single ones, since fmt keeps the single ones for its
            // arguments; {0} puts the same index into both names.
            fighters += fmt::format(
                "  - {{name: S{0}, base: zeru/duel_footman, active: false}}\n"
                "  - {{name: W{0}, base: zeru/duel_hunter, active: false}}\n",
                i);
            if (i < soldiers) soldierNames.push_back(fmt::format("\"@S{}\"", i));
            if (i < warriors) warriorNames.push_back(fmt::format("\"@W{}\"", i));
        }
        LoadSceneText(fmt::format(R"(
base: kits/yard
LS_Zeru01_5:
  {{tentObj: "@Tent", encounterWP: "@Duels", chasmBlocker: "@Ward", footsoliders: [{}], ourFighters: [{}]}}
children:
  - {{name: Tent}}
  - {{name: Ward, active: false}}
  - {{name: Duels, base: markers/waypoint, at: [0, 3, 0], Waypoint: {{Index: 0}}}}
{})",
                                  fmt::join(soldierNames, ", "), fmt::join(warriorNames, ", "), fighters));
        LevelScript::Instance.As<Duel>()->Validate();
        EXPECT_TRUE(TookError(complaint)) << complaint;
    }
}

class ZeruDuelPartyTest : public ZeruDuelTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which decides there whether to add the second hero.
        twoPlayers = GetParam();
        ZeruDuelTest::SetUp();
    }
};

// The heroes watch from behind the fighting, unhurt, and then break away along the back of the field.
TEST_P(ZeruDuelPartyTest, TheHeroesWatchFromBehindAndThenRunOnPastTheFighting) {
    StartDuels();
    const std::vector<Ref<CharController>> heroes = Duel::Players();
    ASSERT_EQ(heroes.size(), GetParam() ? 2u : 1u);
    EXPECT_EQ(Level().PlayersInPlace(), static_cast<int>(heroes.size()));
    for (size_t id = 0; id < heroes.size(); ++id) {
        // The second hero stands 0.4 further left and 1 lower in z than the first, so the two do
        // not share a spot.
        const float place = static_cast<float>(id);
        EXPECT_NEAR(Position(id).x, EncounterX() - 0.4f * place, 0.3f) << id;
        EXPECT_NEAR(Position(id).z, Duel::WATCHING_DEPTH - place, 0.4f) << id;
        EXPECT_TRUE(heroes[id]->IsTurnedRight()) << id;
        EXPECT_TRUE(heroes[id]->IsInvulnerable()) << id;
    }
    EXPECT_TRUE(Level().encounterWP->ScriptBlocked);
    // Kept from before the run, to check afterwards that the camera gets this speed back.
    const float cameraSpeed = CameraParentBehavior::Instance->CamSpeedX;

    // The waypoint is released while the run is still going on: the camera has its running speed
    // and the encounter is not over. The end of the script, waited for below, is what closes both.
    ASSERT_TRUE(RunUntil([] { return !Level().encounterWP->ScriptBlocked; }, 12));
    EXPECT_EQ(CameraParentBehavior::Instance->CamSpeedX, Duel::RUN_CAMERA_SPEED);
    EXPECT_TRUE(Level().IsEncounterActive());
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 15));

    EXPECT_FALSE(Level().IsEncounterActive());
    EXPECT_EQ(CameraParentBehavior::Instance->CamSpeedX, cameraSpeed);
    for (size_t id = 0; id < heroes.size(); ++id) {
        const float place = static_cast<float>(id);
        EXPECT_NEAR(Position(id).x, EncounterX() + Duel::RUN_PAST, 0.3f) << id;
        EXPECT_NEAR(Position(id).z, Duel::RUNNING_DEPTH - place, 0.4f) << id;
        EXPECT_FALSE(heroes[id]->IsInvulnerable()) << id;
    }
    for (const auto* side : {&Level().footsoliders, &Level().ourFighters}) {
        for (const Ref<ScriptController>& fighter : *side) EXPECT_FALSE(fighter->Object().ActiveSelf());
    }
}

// Bool() supplies false and true, so the suite runs once for each, and the lambda gives the runs
// readable names in place of index numbers.
INSTANTIATE_TEST_SUITE_P(Zeru, ZeruDuelPartyTest, testing::Bool(),
                         [](const auto& party) { return party.param ? "TwoHeroes" : "OneHero"; });

}  // namespace
