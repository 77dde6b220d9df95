#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "lab/bot/playthrough.h"
#include "modes/challenges/scalable_npc.h"
#include "support/game_test.h"

namespace {

class RosterPlaythrough : public GameTest, public testing::WithParamInterface<CharClass> {};

TEST_P(RosterPlaythrough, AHeroOfLevel25BeatsEveryEnemyOnNormal) {
    for (int kind = 0; kind < ToInt(ScalableNPC::NUM); ++kind) {
        World::Reset();
        Playthrough run(
            {.from = "Yard", .charClass = GetParam(), .difficulty = 1, .seed = kind, .level = 25});
        RunFrames(1);
        const Ref<CharController> hero = CharController::All().front();
        const Ref<CharController> enemy =
            LevelSettings::SpawnAICharacter(QarnResources::GetScalableNPC(static_cast<ScalableNPC>(kind)),
                                            LevelSettings::SPT()->TransformPoint({4, 1.2f, 1}))
                ->GetComponent<CharController>();
        const bool over = RunUntil(
            [&] {
                run.Observe();
                run.PressButtons();
                return enemy->IsDead() || hero->IsDead();
            },
            240);
        EXPECT_TRUE(over && enemy->IsDead())
            << enemy->Object().name << " has " << enemy->CurrentLife << " life left";
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, RosterPlaythrough,
                         testing::Values(CharClass::Warrior, CharClass::Rogue, CharClass::Mage,
                                         CharClass::Archer));

}  // namespace
