#include "support/player_test.h"

namespace {

class AchievementsTest : public PlayerTest {
protected:
    AchievementsTest() {
        Persistence::AchievementReported = [this](SteamAchievments achievement) {
            told.push_back(achievement);
        };
    }
    ~AchievementsTest() override { Persistence::AchievementReported = nullptr; }

    std::vector<SteamAchievments> told;
};

// A hero who stands still earns the idler's achievement on the step his idle time runs out, and would go on
// earning it on every step after.
TEST_F(AchievementsTest, EachIsToldOnceInAScene) {
    using enum SteamAchievments;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Enter();
        told.clear();
        Hero().timeSinceMoved = 299.95f;
        RunSteps(2);
        EXPECT_TRUE(told.empty()) << "not yet";
        RunSeconds(2);
        EXPECT_EQ(told, std::vector{Idler});

        Persistence::SteamSetAchievment(Grinder);
        Persistence::SteamSetAchievment(Idler);
        Persistence::SteamSetAchievment(Grinder);
        EXPECT_EQ(told, (std::vector{Idler, Grinder}));
    }
}

}  // namespace
