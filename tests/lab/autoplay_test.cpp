#include <gmock/gmock.h>

#include <set>

#include "core/save/persistence.h"
#include "lab/bot/playthrough.h"
#include "support/game_test.h"

namespace {

using Mode = Playthrough::Mode;

constexpr const char* CAMP = "ZeruCampLevel";

class CampChallengesPlaythrough : public GameTest {
protected:
    /// The challenges that the bot ticks for the first mission of a run begun in the camp.
    int FirstMissionsChallenges(int seed) {
        World::Reset();
        Playthrough run({.mode = Mode::Adventure,
                         .from = CAMP,
                         .until = CAMP,
                         .missions = 1,
                         .seed = seed,
                         .skip = true,
                         .level = 30});
        const bool setOut = RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return Playthrough::IsMission(World::SceneName());
            },
            300);
        EXPECT_TRUE(setOut) << "seed " << seed;
        return RoundToInt(Persistence::GetVar("CGM.Challenges"));
    }
};

// The bot's own rolls, which the run's seed decides, tick the board's challenges: one seed always draws the
// same, and a few seeds draw differently.
TEST_F(CampChallengesPlaythrough, TheSeedDecidesTheChallengesTicked) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 4; ++seed) drawn.insert(FirstMissionsChallenges(seed));
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_EQ(FirstMissionsChallenges(2), FirstMissionsChallenges(2));
}

}  // namespace
