#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/waypoint.h"
#include "modes/scalable/ls_mines_scalable.h"
#include "support/mission_test.h"

namespace {

using MinesEscortTest = MissionTest<LS_MinesScalable>;
using Escort = LS_MinesScalable;

TEST_F(MinesEscortTest, TheFirstStopsAreRolledWeakerThanTheLevelAndTheLiftAtIt) {
    struct Case {
        int level;
        std::array<int, 7> stops;
        std::array<int, 3> lift;
    };
    const Case cases[] = {{30, {0, 1, 2, 0, 1, 2, 0}, {0, 1, 2}},
                          {45, {9, 10, 11, 12, 13, 17, 15}, {15, 16, 17}},
                          {59, {21, 22, 23, 24, 25, 29, 27}, {27, 28, 29}}};
    for (const Case& test : cases) {
        for (int stop = 0; stop < 7; ++stop)
            EXPECT_EQ(Escort::StopWave(test.level, stop), test.stops.at(stop)) << test.level << " " << stop;
        for (int wave = 0; wave < Escort::LIFT_WAVES; ++wave)
            EXPECT_EQ(Escort::LiftWave(test.level, wave), test.lift.at(wave)) << test.level << " " << wave;
    }
}

// The whole ride, quickly: each stop's wave holds the cart while anybody is about, the stop before the lift
// is passed, the lift's waves come one after the other, and the end of the rail wins the mission once.
TEST_F(MinesEscortTest, TheCartWaitsAtEachStopAndTheLiftBringsItsThreeWavesInOrder) {
    Arrive("MinesScalable");
    Hero().CantBeHurt = true;
    const int coins = Record().coins;
    Mission().cartSpeed = 12;
    const auto& stops = Mission().pseudoWPS;
    ASSERT_GE(stops.size(), 8u);
    Mission().Event5();
    for (size_t stop = 0; stop + 2 < stops.size(); ++stop) {
        ASSERT_TRUE(RunUntil([] { return Mission().EnemyRotation; }, 10)) << stop;
        const float x = stops[stop]->LocalPosition().x;
        EXPECT_FLOAT_EQ(Mission().wagonCart->LocalPosition().x, x) << stop;
        EXPECT_GE(LevelSettings::NumAlive(), 1) << stop;
        // The camera stands by the cart.
        EXPECT_NEAR(Mission().followingWP->Object().Position().x, Mission().wagonCart->Position().x, 1e-3f);
        KnockOutAll();
        const Ref<CharController> straggler = Spawn("sailor", -3);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Mission().wagonCart->LocalPosition().x, x) << stop;
        StoryScript::KnockOut(straggler);
        ASSERT_TRUE(RunUntil([x] { return Mission().wagonCart->LocalPosition().x > x; }, 2)) << stop;
    }
    ASSERT_TRUE(RunUntil([] { return Mission().levelStage == 1; }, 10));
    EXPECT_FLOAT_EQ(Mission().wagonCart->LocalPosition().x, stops.back()->LocalPosition().x);
    EXPECT_EQ(Mission().currentPseudoWP, static_cast<int>(stops.size()) - 1) << "the stop before is passed";

    const float down = Mission().elevatorDownPart->LocalPosition().y;
    for (int wave = 0; wave < Escort::LIFT_WAVES; ++wave) {
        ASSERT_TRUE(RunUntil([wave] { return Mission().elevatorSequence == wave + 1; }, 5)) << wave;
        RunSteps(5);
        EXPECT_GE(LevelSettings::NumAlive(), 1) << wave;
        RunSeconds(1);
        EXPECT_EQ(Mission().elevatorSequence, wave + 1) << "the next waits for this one";
        KnockOutAll();
    }
    EXPECT_LT(Mission().elevatorDownPart->LocalPosition().y, down);
    ASSERT_TRUE(RunUntil([] { return Mission().elevatorUpActive; }, 3));
    EXPECT_TRUE(LevelSettings::IsScriptActive());
    ASSERT_TRUE(RunUntil([] { return Mission().levelStage == 2; }, Escort::LANDING_RAISED + 3));
    EXPECT_FLOAT_EQ(Mission().elevatorUpPart->LocalPosition().y, Mission().elevatorUpInitialY);
    EXPECT_FALSE(LevelSettings::IsScriptActive());
    AcceptRewards();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
    RunSeconds(0.5f);
    EXPECT_EQ(Record().coins, coins + ScalableLevelScript::MISSION_COINS);
}

TEST_F(MinesEscortTest, TheShaftsWallsKeepTogetherAndTakeTurnsGoingBackOnTop) {
    Arrive("MinesScalable");
    Hero().CantBeHurt = true;
    auto& parts = Mission().elevatorMovingParts;
    const Ref<GameObject> firstUpper = parts[0];
    const float gap = parts[0]->LocalPosition().y - parts[1]->LocalPosition().y;
    ASSERT_GT(gap, 0);
    Mission().ChangeLevelStage(1);
    std::vector<Ref<GameObject>> uppers{parts[0]};
    for (int step = 0; step < static_cast<int>(3 * gap / Clock::STEP); ++step) {
        RunSteps(1);
        ASSERT_NEAR(parts[0]->LocalPosition().y - parts[1]->LocalPosition().y, gap, 1e-3f) << step;
        if (parts[0] != uppers.back()) uppers.push_back(parts[0]);
    }
    ASSERT_GE(uppers.size(), 3u);
    EXPECT_NE(uppers[1], firstUpper);
    EXPECT_EQ(uppers[2], firstUpper);
}

TEST_F(MinesEscortTest, TheSidePassageStopsTheCartAndComingBackStartsItAgain) {
    Arrive("MinesScalable");
    Mission().Event5();
    RunSeconds(1);
    ASSERT_TRUE(Mission().CartMoving);
    Mission().OnEnterSecret();
    EXPECT_FALSE(Mission().CartMoving);
    ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsScriptActive(); }, 5));
    EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::SIDE_ROOM_LAYER);
    const float x = Mission().wagonCart->LocalPosition().x;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Mission().wagonCart->LocalPosition().x, x);

    Mission().OnEnterBack();
    RunSeconds(Escort::BACK_FROM_SIDE_ROOM_AFTER - 0.2f);
    EXPECT_FALSE(Mission().CartMoving);
    ASSERT_TRUE(RunUntil([] { return Mission().CartMoving; }, 2));
    EXPECT_EQ(CameraParentBehavior::Instance->CurrentWPLayer, ScalableLevelScript::MAIN_LAYER);
    // The heroes can be at the passage while the cart is up to half a screen behind it; they come out further
    // back than that, so that the camera, which keeps to the cart, is never put past it.
    EXPECT_LE(LevelPositionOf(*Mission().secretLevelReturn).x, World::Find("Passage")->Position().x - 10.5f);
}

// The cart jerks for a moment before it rolls again, after a wave and on the way back from the side room. The
// heroes may take the passage within that moment: the cart must stay stopped while they are in the room, or
// it rolls on to the next stop and its wave, which keeps them from coming back.
TEST_F(MinesEscortTest, ACartStoppedWhileItJerksToStartStaysStopped) {
    Arrive("MinesScalable");
    Hero().CantBeHurt = true;
    Mission().cartSpeed = 12;
    Mission().Event5();
    ASSERT_TRUE(RunUntil([] { return Mission().EnemyRotation; }, 10));
    KnockOutAll();
    ASSERT_TRUE(RunUntil([] { return !Mission().EnemyRotation; }, 1));
    ASSERT_FALSE(Mission().CartMoving) << "it jerks before it rolls";
    Mission().OnEnterSecret();
    const float x = Mission().wagonCart->LocalPosition().x;
    RunSeconds(Escort::RESTART_AFTER + 1);
    EXPECT_FALSE(Mission().CartMoving) << "after a wave";
    EXPECT_FLOAT_EQ(Mission().wagonCart->LocalPosition().x, x);

    Mission().OnEnterBack();
    RunSeconds(Escort::BACK_FROM_SIDE_ROOM_AFTER / 2);
    Mission().OnEnterSecret();
    RunSeconds(Escort::BACK_FROM_SIDE_ROOM_AFTER + Escort::RESTART_AFTER + 1);
    EXPECT_FALSE(Mission().CartMoving) << "on the way back";
    EXPECT_FLOAT_EQ(Mission().wagonCart->LocalPosition().x, x);
}

// The depot's standing cart and buffer stop would sit on the line the ore cart rolls along to the lift.
TEST_F(MinesEscortTest, NothingStandsOnTheRailBetweenTheCartAndTheLift) {
    Arrive("MinesScalable");
    const float from = Mission().wagonCart->Position().x;
    const float to = Mission().pseudoWPS.back()->Position().x + 2;
    const float rail = Mission().wagonCart->Position().z;
    std::vector<std::string> inTheWay;
    const std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
        const Vec3 at = object.Position();
        if ((object.name == "cart" || object.name == "buffer") && object.ActiveInHierarchy() && at.x > from &&
            at.x < to && std::abs(at.z - rail) < 1)
            inTheWay.push_back(fmt::format("{} at {}", object.name, at.x));
        for (const Ref<GameObject>& child : object.Children()) visit(*child);
    };
    for (const GameObject* root : World::Roots()) visit(*root);
    EXPECT_TRUE(inTheWay.empty()) << fmt::format("{}", fmt::join(inTheWay, ", "));
}

// Past the end of the heroes' part the cart rolls on to the surface, while the camera stays: along rails that
// reach on beyond the screen's edge, through no buffer stop. The mission is won once.
TEST_F(MinesEscortTest, AtTheEndOfTheRailTheCartRollsOnAlongItOutOfSight) {
    Arrive("MinesScalable");
    Hero().CantBeHurt = true;
    Mission().levelStage = 2;
    const float end = Mission().lastWP->Position().x;
    Vec3 start = Mission().wagonCart->LocalPosition();
    start.x = Mission().lastWP->LocalPosition().x - 1;
    Mission().wagonCart->SetLocalPosition(start);
    Mission().Event5();
    ASSERT_TRUE(RunUntil([end] { return Mission().wagonCart->Position().x > end; }, 2));
    // Where the camera is left, to which it is on its way.
    const float camera = Mission().followingWP->Object().Position().x;
    const float outOfSight = camera + 12.5f;

    // A rail's piece is 20 long about its middle.
    std::vector<std::pair<float, float>> rails;
    std::vector<float> buffers;
    const float line = LevelPositionOf(*Mission().wagonCart).z;
    const std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
        const bool onTheLine = object.ActiveInHierarchy() && std::abs(LevelPositionOf(object).z - line) < 1;
        if (onTheLine && object.name == "rails") {
            const float a = object.TransformPoint({-10, 0, 0}).x, b = object.TransformPoint({10, 0, 0}).x;
            rails.emplace_back(std::min(a, b), std::max(a, b));
        }
        if (onTheLine && object.name == "buffer") buffers.push_back(object.Position().x);
        for (const Ref<GameObject>& child : object.Children()) visit(*child);
    };
    for (const GameObject* root : World::Roots()) visit(*root);
    for (const float buffer : buffers)
        EXPECT_FALSE(buffer > end && buffer < outOfSight) << "a buffer at " << buffer;
    for (float x = end; x < outOfSight + 1; x += 0.5f) {
        const auto under = [x](const auto& rail) { return rail.first <= x && x <= rail.second; };
        EXPECT_TRUE(std::ranges::any_of(rails, under)) << "no rail at " << x;
    }

    const float past = Mission().wagonCart->Position().x;
    constexpr int STEPS = 25;
    RunSteps(STEPS);
    EXPECT_NEAR(Mission().wagonCart->Position().x, past + STEPS * Clock::STEP * Mission().cartSpeed, 1e-3f);
    EXPECT_FLOAT_EQ(Mission().followingWP->Object().Position().x, camera) << "the camera stays";
    EXPECT_TRUE(Mission().EventEndProcessed);
    AcceptRewards();
    ASSERT_TRUE(RunUntil(LevelSettings::IsFinishing, 3));
}

}  // namespace
