#include "core/level_settings.h"
#include "core/objects/breakable_object.h"
#include "lab/bot/playthrough.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/scalable/ls_mines_scalable.h"
#include "players/player_spawnpoint.h"
#include "support/game_test.h"

namespace {

class HealthCratesPlaythrough : public GameTest {};

int BrokenCrates() {
    return static_cast<int>(std::ranges::count_if(
        World::FindComponents<BreakableObject>(),
        [](const auto& crate) { return crate->intactState && !crate->intactState->ActiveInHierarchy(); }));
}

// Along the ore cart's rail a hero who has lost a good part of his life breaks the crates by the rail while
// no enemy is about and picks up their health, for nothing that he passes by comes back; a hale one leaves
// them, and so does one where healing hurts.
TEST_F(HealthCratesPlaythrough, AHurtHeroBreaksTheCratesByTheRailForTheirHealth) {
    const struct {
        CGMChallenges challenges;
        bool hurt;
        bool breaks;
    } CASES[] = {
        {CGMChallenges::None, true, true},
        {CGMChallenges::None, false, false},
        {CGMChallenges::NoHeal, true, false},
    };
    for (const auto& test : CASES) {
        World::Reset();
        Playthrough run({.mode = Playthrough::Mode::Adventure,
                         .from = "MinesScalable",
                         .until = "ZeruCampLevel",
                         .seed = 5,
                         .level = 30,
                         .challenges = static_cast<int>(test.challenges)});
        int brokenBeforeTheLift = 0;
        int lifeSet = 0;
        int mostLifeAfter = 0;
        run.onFrame = [&] {
            const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(0);
            const Ref<LS_MinesScalable> escort =
                LevelScript::Instance ? LevelScript::Instance->GetComponent<LS_MinesScalable>() : nullptr;
            if (!hero || !escort) return;
            // A hale hero is kept so.
            hero->CantBeHurt = !test.hurt;
            if (escort->currentPseudoWP == 1 && lifeSet == 0) {
                lifeSet = test.hurt ? hero->MaxLife / 2 : hero->MaxLife;
                hero->CurrentLife = lifeSet;
            }
            if (lifeSet > 0) mostLifeAfter = std::max(mostLifeAfter, hero->CurrentLife);
            if (escort->levelStage == 0) brokenBeforeTheLift = BrokenCrates();
        };
        ASSERT_TRUE(run.Run()) << run.Failure();
        ASSERT_GT(lifeSet, 0) << "the cart never left its first stop";
        EXPECT_EQ(brokenBeforeTheLift > 0, test.breaks) << EnumName(test.challenges) << " hurt " << test.hurt;
        if (test.breaks) {
            EXPECT_GT(mostLifeAfter, lifeSet) << "the health was left lying";
        }
    }
}

}  // namespace
