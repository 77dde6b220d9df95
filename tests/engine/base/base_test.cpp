/*
 * Pins down the small helpers the engine is built on: rounding, signs and angles, random ranges,
 * enums with names, and a log that reports a cause once. The cases are mostly edges where a
 * plausible rewrite would behave differently.
 */
#include <gtest/gtest.h>

#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/base/random.h"

namespace {

// Unnamed values count on from the one before, so Calm is 0 and Furious 101. Cross shares 100 with
// Angry, and a lookup by value gives the first of the two names.
NAMED_ENUM(Mood, Unset = -1, Calm, Angry = 100, Furious, Cross = Angry);

TEST(Math, FollowsTheGamesConventions) {
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(NAN), 0);
    // Zero counts as positive, so a direction taken from Sign is never 0.
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_LT(Distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-6);
    EXPECT_GT((Euler(-22, 0, 0) * Axis::Forward).y, 0) << "depth rises on the screen";
    // Looking straight up is the awkward case, as the direction is then parallel to the usual up
    // vector.
    EXPECT_LT(Distance(LookRotation({0, 3, 0}) * Axis::Forward, Axis::Up), 1e-6);
}

TEST(Math, EulerAnglesReadBackWithinAFullCircle) {
    // Angles come back from 0 up to 360: -22 is read as 338, and 360 as 0. At a pitch of 90, yaw
    // and roll turn about the same line, and the whole turn is expected back as yaw.
    const std::pair<Vec3, Vec3> cases[] = {{{-22, 0, 0}, {338, 0, 0}},
                                           {{10, 200, -30}, {10, 200, 330}},
                                           {{0, 360, 0}, {0, 0, 0}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [written, read] : cases) EXPECT_LT(Distance(EulerAnglesOf(Euler(written)), read), 0.05);
}

TEST(RandomGenerator, IntegerRangesLeaveOutTheirEnd) {
    RandomGenerator random(3);
    std::set<int> upward, downward;
    for (int i = 0; i < 200; ++i) {
        upward.insert(random.Range(-1, 2));
        // The start is included and the end left out in either direction, so from 5 to 3 gives 5
        // and 4. With equal ends the value itself comes back.
        downward.insert(random.Range(5, 3));
    }
    EXPECT_EQ(upward, std::set({-1, 0, 1}));
    EXPECT_EQ(downward, std::set({4, 5}));
    EXPECT_EQ(random.Range(7, 7), 7);
}

TEST(NamedEnum, KnowsGivenAndImpliedValues) {
    EXPECT_EQ(EnumFromName<Mood>("Calm"), Mood::Calm);
    EXPECT_EQ(EnumFromName<Mood>("Furious"), Mood::Furious);
    EXPECT_EQ(EnumFromName<Mood>("calm"), std::nullopt);
    EXPECT_EQ(EnumName(Mood::Cross), "Angry");
}

TEST(Log, SkippedWorkDoesNotRepeatACauseThatHasHadItsOwnLine) {
    // Empties the log, so that errors from earlier tests aren't compared below.
    Log::TakeErrors();
    Log::ErrorOnce("{}", "clips/a.yaml:3: broken YAML");
    for (const char* cause : {"clips/a.yaml:3: broken YAML", "used an absent Clip"})
        Guarded("the check", "of clips", [cause] { throw std::runtime_error(cause); });
    // The first cause already has its line, so the guard adds nothing; the new one is logged with
    // a note of what was skipped.
    EXPECT_EQ(Log::TakeErrors(),
              (std::vector<std::string>{"clips/a.yaml:3: broken YAML",
                                        "used an absent Clip (skipped the rest of the check of clips)"}));
}

}  // namespace
