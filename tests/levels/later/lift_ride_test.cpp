/*
 * Rides a platform that hangs under a tilted parent and checks on every step that it keeps to the
 * pixel grid, arrives when due and holds its rider still on the deck. Start sets platform, offset
 * and duration, SetRiders names who goes along, and Step moves them; before Start a step changes
 * nothing.
 */
#include "levels/later/lift_ride.h"
#include "camera_fx/pixel_snap.h"
#include "support/game_test.h"

namespace {

class LiftRideTest : public GameTest {
protected:
    LiftRideTest() {
        // The tilt makes local and world axes differ: offsets are given in local coordinates,
        // while the grid is checked on the world position.
        LoadSceneText(
            "children: [{name: Level, turn: [-22, 0, 0], children: [{name: Platform, at: [3.01, 1, 0]}, "
            "{name: Rider, at: [3.5, 2.2, 0.3]}]}]");
        platform = World::Find("Platform");
        rider = World::Find("Rider");
    }

    static bool IsOnTheGrid(float value) { return std::abs(value - PixelSnap::Nearest(value)) < 1e-4f; }

    Ref<GameObject> platform;
    Ref<GameObject> rider;
};

struct Ride {
    Vec3 offset;
    float seconds;
    /// Steps of 0.02 s after which it rests.
    int stepsToArrive;
};

class LiftRides : public LiftRideTest, public testing::WithParamInterface<Ride> {};

// Pixel snapping may shift the platform by up to half a pixel, but the rider must never slide against it.
TEST_P(LiftRides, GoesItsDistanceOnTheGridAndTakesTheRiderExactlyAlong) {
    const Ride& wanted = GetParam();
    LiftRide ride;
    const Vec3 start = platform->LocalPosition();
    ride.Start(platform, wanted.offset, wanted.seconds);
    ride.SetRiders({rider});
    const Vec3 riderOnDeck = rider->LocalPosition() - platform->LocalPosition();
    // The steps beyond arrival show that it stays arrived and drifts no further.
    for (int step = 1; step <= wanted.stepsToArrive + 50; ++step) {
        ride.Step(0.02f);
        EXPECT_EQ(ride.HasArrived(), step >= wanted.stepsToArrive) << step;
        EXPECT_TRUE(IsOnTheGrid(platform->Position().x) && IsOnTheGrid(platform->Position().y)) << step;
        EXPECT_LT(Distance(rider->LocalPosition() - platform->LocalPosition(), riderOnDeck), 1e-4f) << step;
    }
    EXPECT_LT(Distance(platform->LocalPosition(), start + wanted.offset), GlobalVars::RoundingStep);
}

INSTANTIATE_TEST_SUITE_P(Lifts, LiftRides,
                         testing::Values(Ride{{0, -10, 0}, 3.99f, 200}, Ride{{0, 3.28f, 0}, 10.9333f, 547},
                                         Ride{{0, -1.5f, 0}, 0, 1}, Ride{{2, 0, 0}, -1, 1}));

TEST_F(LiftRideTest, StandsStillUntilStartedAndCarriesNobodyWithoutRiders) {
    LiftRide ride;
    const Vec3 riderAt = rider->LocalPosition();
    const Vec3 platformAt = platform->LocalPosition();
    ride.Step(0.02f);
    EXPECT_FALSE(ride.IsRunning());
    EXPECT_EQ(platform->LocalPosition(), platformAt);

    ride.Start(platform, {0, -10, 0}, 4);
    // A hundred steps make 2 of the 4 seconds, hence half of the 10 units down.
    for (int step = 0; step < 100; ++step) ride.Step(0.02f);
    EXPECT_EQ(rider->LocalPosition(), riderAt);
    EXPECT_NEAR(platform->LocalPosition().y, platformAt.y - 5, GlobalVars::RoundingStep);
}

}  // namespace
