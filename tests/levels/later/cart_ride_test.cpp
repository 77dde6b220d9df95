#include "levels/later/cart_ride.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/global_vars.h"
#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "engine/base/clock.h"
#include "lab/bot/playthrough.h"
#include "levels/later/ls_zeru_siege.h"
#include "levels/later/ls_zeru_siege_set.h"
#include "players/keys.h"
#include "support/cart_ride_test.h"
#include "support/game_test.h"
#include "ui/gui_driver.h"

namespace {

class CartRideTest : public CartRideVisit<LS_ZeruSiege> {
public:
    // Returns every enemy of the battle, and checks as it goes that there are never more than `want` on the
    // cart and that a new group leaps from spots of its own.
    std::vector<Ref<CharController>> FightItOut(size_t want) {
        std::vector<Ref<CharController>> everyone;
        for (int step = 0; step < 60 * 50 && !Ride().IsBattleOver(); ++step) {
            RunSteps(1);
            const auto& onTheCart = Ride().SpawnedEnemies();
            EXPECT_LE(onTheCart.size(), want);
            std::vector<Vec3> newcomers;
            for (const Ref<CharController>& enemy : onTheCart) {
                if (std::ranges::count(everyone, enemy) > 0) continue;
                everyone.push_back(enemy);
                for (const Vec3& other : newcomers)
                    EXPECT_GT(Distance(enemy->Object().Position(), other), 0.5f);
                newcomers.push_back(enemy->Object().Position());
            }
            KillTheLanded();
        }
        return everyone;
    }
};

// The whole ride, up to the warehouse, as the picture shows it.
// It rides the whole level twice, so it stays out of the slow runs.
using CartRideScrollPlaythrough = CartRideTest;

TEST_F(CartRideScrollPlaythrough, EveryLayerScrollsSmoothlyAtSlowAndFastGameSpeeds) {
    for (const int speed : {90, 130}) {
        Persistence::GetGameOptions().GameSpeed = speed;
        Arrive("ZeruSiege");
        WatchTheLayers(speed, GUIDriver::IsPopupActive);
        EXPECT_TRUE(GUIDriver::IsPopupActive()) << speed << ": the ride reaches the warehouse";
        Persistence::GetGameOptions().GameSpeed = 120;
    }
}

TEST_F(CartRideTest, FightsTheBattlesNumberTwoAtATimeAndEndsOnce) {
    Arrive("ZeruSiege");
    EXPECT_EQ(FightItOut(2).size(), 15u);
    EXPECT_TRUE(Ride().IsBattleOver());
    EXPECT_EQ(Ride().MaxEnemiesWaves, 0);
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    ASSERT_TRUE(RunUntil([] { return Ride().IsCrashed(); }, 10));
    EXPECT_TRUE(Ride().fortress->ActiveSelf());
    EXPECT_FALSE(Ride().killingFloor->ActiveSelf());
    EXPECT_FALSE(Ride().IsMoving());
    Ride().EndCartBattle();
    EXPECT_TRUE(Ride().IsCrashed()) << "a second end changes nothing";
}

TEST_F(CartRideTest, TwoHeroesFaceThreeAtATime) {
    AddSecondPlayer(CharClass::Mage);
    Arrive("ZeruSiege");
    EXPECT_EQ(FightItOut(3).size(), 15u);
    EXPECT_TRUE(Ride().IsBattleOver());
}

// Each step's move of the near layers is floored to whole pixels, so a speed under a pixel a step never
// moves its layer at all, while the far layer, which keeps its exact place, still creeps.
TEST_F(CartRideTest, ASpeedUnderAPixelAStepLeavesItsLayerStandingAndIsReported) {
    Arrive("ZeruSiege");
    ASSERT_TRUE(RunUntil([] { return Ride().IsMoving(); }, 15));
    Ride().backMovingSpeed = 0.9f * GlobalVars::RoundingStep / Clock::STEP;
    const auto x = [](int layer) { return Ride().Strips()[layer][0]->Position().x; };
    const std::array<float, 3> before{x(0), x(1), x(2)};
    RunSteps(40);
    EXPECT_FLOAT_EQ(before[0] - x(0), 40 * 4 * GlobalVars::RoundingStep);
    EXPECT_EQ(x(1), before[1]);
    EXPECT_FLOAT_EQ(before[2] - x(2), 10 * GlobalVars::RoundingStep);
    Ride().Validate();
    EXPECT_TRUE(TookError("backMovingSpeed moves less than a pixel a step"));
}

// What falls from the cart dies on the road, goes by with it and is cleared away out of sight; from the
// moment it is being destroyed it counts as dead, so nothing waits for it.
TEST_F(CartRideTest, TheRoadKillsWhatFallsOffAndAClearedBodyCountsAsDead) {
    Arrive("ZeruSiege");
    ASSERT_TRUE(RunUntil([] { return !Ride().SpawnedEnemies().empty(); }, 20));
    const Ref<CharController> enemy = Ride().SpawnedEnemies().front();
    const float rig = CameraParentBehavior::Instance->Object().Position().x;
    enemy->Object().SetPosition({rig - 8.5f, 1.2f, 0});
    RunSteps(2);
    EXPECT_TRUE(enemy->IsDead());
    ASSERT_EQ(std::ranges::count(Ride().AttachedToFloor(), Ref<GameObject>(&enemy->Object())), 1);
    const float x = enemy->Object().Position().x;
    RunSteps(5);
    EXPECT_LT(enemy->Object().Position().x, x - 0.5f) << "the ground carries the body";
    ASSERT_TRUE(RunUntil([&] { return !enemy; }, 5));
    EXPECT_EQ(std::ranges::count(LevelSettings::GetActiveEnemies(), enemy), 0);

    // Any enemy that the level destroys while he lives is dead to the waypoints at once.
    const Ref<CharController> living =
        LevelSettings::SpawnAICharacter(Template("enemies/infant").Get(), {rig + 3, 2.1f, 0})
            ->GetComponent<CharController>();
    ASSERT_TRUE(LevelSettings::AnyAlive());
    for (const Ref<CharController>& other : LevelSettings::GetActiveEnemies()) {
        if (other != living) other->DoDmg(other->MaxLife);
    }
    World::Destroy(&living->Object());
    EXPECT_FALSE(LevelSettings::AnyAlive());
    EXPECT_EQ(LevelSettings::NumAlive(), 0);
}

TEST_F(CartRideTest, RammedVictimsBleedOntoTheCartTenSpotsAtMost) {
    Arrive("ZeruSiege");
    ASSERT_TRUE(RunUntil([] { return Ride().IsMoving(); }, 15));
    const int first = Ride().BloodDecals();
    EXPECT_GE(first, 1) << "the soldiers of the road";
    EXPECT_LE(first, 1) << "all before the first spawned victim bleed into one spot";
    ASSERT_TRUE(RunUntil([] { return Ride().BloodDecals() > 1; }, 30)) << "a victim of the road is rammed";
    for (int second = 0; second < 60 && !Ride().IsBattleOver(); ++second) {
        RunSeconds(1);
        KillTheLanded();
    }
    EXPECT_LE(Ride().BloodDecals(), CartRide::bloodSpillsNum);
}

using LaunchSiteTest = SceneVisitTest<LS_ZeruSiegeSet>;

std::vector<int> Choices() {
    std::vector<int> events;
    for (const DialogueOptionData& option : GUIDriver::Instance->DialogueOptions())
        events.push_back(option.evtCallback);
    return events;
}

// A talk is heard in full and answered, as a player would, with the keys.
class LoggerTalk : public LaunchSiteTest {
protected:
    std::vector<int> Menu() {
        EXPECT_TRUE(RunUntil(GUIDriver::IsDialogueActive, 90));
        return Choices();
    }
    void Answer(int evtCallback) {
        const std::vector<int> choices = Menu();
        const auto it = std::ranges::find(choices, evtCallback);
        ASSERT_NE(it, choices.end()) << evtCallback;
        for (auto step = choices.begin(); step != it; ++step) {
            GUIDriver::UserInputStatic(0, MenuKey::Down);
            RunFrames(1);
        }
        GUIDriver::UserInputStatic(0, MenuKey::Accept);
        RunFrames(2);
    }
    static void Talk() { Level().AxemanDialog(); }
};

TEST_F(LoggerTalk, ARefusalIsRememberedForTheVisitAndAnAcceptedRideForGood) {
    Arrive("ZeruSiegeSet");
    Talk();
    Answer(0);
    Answer(1);
    EXPECT_EQ(Menu(), (std::vector<int>{1, 2})) << "'we' may be asked again";
    Answer(2);
    EXPECT_EQ(Menu(), (std::vector<int>{3, 4}));
    Answer(4);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 30));
    EXPECT_FALSE(Level().sitOntoCart->Object().ActiveSelf());

    Talk();
    EXPECT_EQ(Menu(), (std::vector<int>{3, 4})) << "straight to the offer";
    Answer(3);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 30));
    EXPECT_EQ(Persistence::GetVar(LS_ZeruSiegeSet::sTalkedToAxeman), 1);
    EXPECT_TRUE(Level().sitOntoCart->Object().ActiveSelf());
    EXPECT_FALSE(Level().talkToAxeman->currentlyActive);

    Arrive("ZeruSiegeSet");
    EXPECT_FALSE(Level().sitOntoCart->Object().ActiveSelf()) << "each visit asks again";
    Talk();
    EXPECT_EQ(Menu(), (std::vector<int>{3, 4}));
}

// Player 1's climb sends player 2 to the cart, and the rope is cut only once both sit; then the ride comes
// at once.
TEST_F(LaunchSiteTest, BothHeroesAreSeatedBeforeTheRideLoads) {
    AddSecondPlayer(CharClass::Rogue);
    Arrive("ZeruSiegeSet");
    Level().Event101();
    RunFrames(2);
    Level().ClimbEvent(StoryScript::Player(0));
    RunSeconds(1);
    EXPECT_EQ(Level().Seated(), 1);
    ASSERT_TRUE(RunUntil([] { return Level().Seated() == 2; }, 20));
    for (int player = 0; player < 2; ++player) {
        const GameObject& hero = StoryScript::Player(player)->Object();
        EXPECT_EQ(hero.Parent(), Level().cartPosition[static_cast<size_t>(player)]) << player;
        EXPECT_EQ(hero.LocalPosition(), Vec3()) << player;
    }
    ASSERT_TRUE(RunUntil([] { return LevelScript::Instance.As<LS_ZeruSiege>() != nullptr; }, 30));
}

using CartRidePlaythrough = GameTest;

// The launch site and the ride, won from the map by one hero and by two, with the coins in the saved
// record, and the hill still on the map.
TEST_F(CartRidePlaythrough, WonFromTheMapAloneAndInAPair) {
    for (const int players : {1, 2}) {
        World::Reset();
        Playthrough run({.from = "GlobalMap",
                         .until = "GlobalMap",
                         .via = {"ZeruSiegeSet"},
                         .players = players,
                         .difficulty = 1,
                         .level = 21});
        const int coins = Persistence::GetPData(0)->coins;
        ASSERT_TRUE(run.Run()) << run.Failure();
        std::vector<std::string> visited;
        for (const Playthrough::Visit& visit : run.Visits()) visited.push_back(visit.scene);
        // A hero who falls from the cart starts the ride again, as a player would.
        ASSERT_GE(visited.size(), 4u);
        EXPECT_EQ(std::vector(visited.begin(), visited.begin() + 3),
                  (std::vector<std::string>{"GlobalMap", "ZeruSiegeSet", "ZeruSiege"}));
        EXPECT_EQ(visited.back(), "GlobalMap");
        ASSERT_TRUE(Persistence::Instance->LoadCurrent());
        EXPECT_GE(Persistence::GetPData(0)->coins, coins + 50 * players);
        EXPECT_EQ(Persistence::GetVar(LS_ZeruSiegeSet::sTalkedToAxeman), 1);
    }
}

}  // namespace
