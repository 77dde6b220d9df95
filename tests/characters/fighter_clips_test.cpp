/*
 * Authors four clips that each break one rule of the state they are meant for, and checks that
 * FighterClips::Problems reports that single fault and nothing else. An unaltered strike clip must
 * come back without any.
 */
#include "characters/fighter_clips.h"

#include "engine/animation/animation_clip.h"
#include "support/game_test.h"

using FighterClipsTest = GameTest;

TEST_F(FighterClipsTest, FindsTheEventsThatAClipLacks) {
    AddContent("clips/faulty.yaml", R"(
uses: [sword]
clips:
  harmless: {base: strike1, drop: [AttackEvent]}
  frozen: {base: strike1, drop: [EnableControlEvent]}
  untouchable: {base: dodge, events: {4: [InvulnerableEvent 1]}}
  clinging: {base: throw, drop: [ThrowEvent]}
)");
    // The problem is only the beginning of the expected message, since it is compared with
    // starts_with.
    const struct {
        std::string clip;
        Name state;
        std::string problem;
    } cases[] = {
        {"faulty/harmless", "Strike1", "expected AttackEvent or"},
        {"faulty/frozen", "Strike1", "expected EnableControlEvent after DisableControlEvent"},
        {"faulty/untouchable", "Dodge", "expected InvulnerableEvent 0 after"},
        {"faulty/clinging", "Throw", "expected ThrowEvent"},
    };
    for (const auto& each : cases) {
        // The same clip can be right for one state and wrong for another, so the state goes in
        // with it.
        const std::vector<std::string> problems =
            FighterClips::Problems(*Asset<AnimationClip>(each.clip), each.state);
        ASSERT_EQ(problems.size(), 1u) << each.clip;
        EXPECT_TRUE(problems[0].starts_with(each.problem)) << problems[0];
    }
    EXPECT_TRUE(FighterClips::Problems(*Asset<AnimationClip>("sword/strike1"), "Strike1").empty());
}
