#include "ai/enemy_templates.h"

#include "engine/scene/template.h"
#include "support/game_test.h"

using EnemyTemplatesTest = GameTest;

// Each of these would fight on, only without the move; the checks must name what is missing.
TEST_F(EnemyTemplatesTest, FindWhatKeepsASpecialMoveFromEverHappening) {
    AddContent("clips/faulty.yaml", R"(
rig: human
uses: [enemy, zuzodi]
clips:
  hasty_cast: {base: magic_cast, drop: [InvulnerableEvent], events: {1: [InvulnerableEvent 0]}}
  slow_beam: {base: golem_beam, drop: [CustomEventI], events: {1: [CustomEventI 0], 5: [CustomEventI 1]}}
)");
    AddContent("templates/faulty/cases.set.yaml", R"(
longcast_from_afar: {base: bosses/golden, AIController: {MeleeCanRangeattack: false}}
specials_only_near: {base: bosses/pyromancer, AIController: {SuperstrikeParams: [1.7, 4.5, 2.6, 100]}}
two_parts:
  base: bosses/pyromancer
  Special_Fireboss: {partsToHide: ["@Helm", "@Boiler"], looseParts: [bosses/loose_helm, bosses/loose_boiler]}
silent_blast: {base: bosses/eruption, ZuzodiAttackScript: {collisionTime: -1}}
stuck_elite: {base: enemies/infant, with: {Model: {Animator: {Overrides: {MagicStanceCast: faulty/hasty_cast}}}}}
never_turns: {base: enemies/infant, CharController: {GetupAnimationOverride: human/get_up}}
late_shot: {base: enemies/crystal_golem_mage, CharController: {Strike1AnimationOverride: faulty/slow_beam}}
)");
    const struct {
        std::string figure;
        std::string problem;
    } cases[] = {
        {"longcast_from_afar", "its special is only asked for by a Melee brain"},
        {"specials_only_near", "its brain needs SuperstrikesEnabled"},
        {"two_parts", "it needs three or four partsToHide"},
        {"silent_blast", "a plain blast needs a collisionTime"},
        {"stuck_elite", "its stance's cast must end"},
        {"never_turns", "its get-up clip sends no AITurnEvent"},
        {"late_shot", "its clip faulty/slow_beam must shoot within"},
    };
    for (const auto& each : cases) {
        const std::vector<std::string> problems =
            EnemyTemplates::Problems(*Template("faulty/" + each.figure).Get());
        ASSERT_EQ(problems.size(), 1u) << each.figure << ": " << testing::PrintToString(problems);
        EXPECT_TRUE(problems[0].starts_with(each.problem)) << problems[0];
    }
}
