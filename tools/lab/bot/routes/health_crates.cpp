#include "lab/bot/routes/health_crates.h"

#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/breakable_object.h"
#include "modes/challenges/cgm_challenges.h"

namespace {

/// Broken at the first scratch, a crate's health would be spent before it is needed; left for a worse wound,
/// the heroes would have passed most crates by.
constexpr float BREAKS_BELOW = 0.9f;
/// From the middle of the screen: the camera may move on while it walks there.
constexpr float CRATE_REACH = 8;
constexpr int PATIENCE_PER_CRATE = 8 * 60;

/// A barrel that blows up when struck is no place to look for health.
bool MayHoldHealth(const BreakableObject& crate) {
    return crate.Active && !crate.exploding && !crate.prefabsToSpawn.empty() && crate.intactState &&
           crate.intactState->ActiveInHierarchy();
}

}  // namespace

bool HealthCrates::Break(Bot& bot) {
    const CharController& hero = *bot.Hero();
    if (LevelSettings::AnyAlive() || LevelSettings::IsChallenge(CGMChallenges::NoHeal) ||
        static_cast<float>(hero.CurrentLife) >= BREAKS_BELOW * static_cast<float>(hero.MaxLife))
        return false;
    Ref<BreakableObject> nearest;
    for (const Ref<BreakableObject>& crate : World::FindComponents<BreakableObject>()) {
        if (!MayHoldHealth(*crate) || std::abs(crate->Object().Position().x - CameraX()) > CRATE_REACH ||
            framesSpent[crate->Id()] >= PATIENCE_PER_CRATE)
            continue;
        if (!nearest || std::abs(Bot::OffsetOf(hero, *crate).x) < std::abs(Bot::OffsetOf(hero, *nearest).x))
            nearest = crate;
    }
    if (!nearest) return false;
    ++framesSpent[nearest->Id()];
    bot.Strike(nearest->Object());
    return true;
}
