#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "core/objects/breakable_object.h"
#include "lab/bot/route.h"

namespace {

/// Fights as the plain route does, and breaks every cage that it sees between fights, each hero the one
/// nearest to him. It steps out from under the warship's shells, as it does out of a missile's way, when
/// it sees them coming.
class BeachRescueRoute : public Route {
    /// Up against the bars at the cage's side, where the shortest blow reaches it.
    static constexpr float STRIKING_DISTANCE = 1.8f;
    /// Where a shell's mark is this near, it gets out from under it.
    static constexpr float SHELL_REACH = 2.6f;
    static constexpr int FRAMES_BETWEEN_LOOKS = 10;
    /// As with blows, one in so many goes unseen.
    static constexpr size_t SHELLS_MISSED_ONE_IN = 4;

    void Play(Bot& bot) override {
        if (!bot.Hero() || DodgeShells(bot) || bot.Fight() || CollectHealth(bot)) return;
        if (const BreakableObject* cage = NearestCage(bot)) {
            if (bot.Approach(Bot::PlaceOf(cage->Object()), 0.4f, STRIKING_DISTANCE))
                bot.pad.Tap(bot.SwingButton());
            return;
        }
        Route::Play(bot);
    }

    bool DodgeShells(Bot& bot) {
        if (Clock::FrameCount() - shellsFoundAt >= FRAMES_BETWEEN_LOOKS) {
            shells = World::FindComponents<Script_ZuzodiMeteorAttack>();
            shellsFoundAt = Clock::FrameCount();
        }
        for (const Ref<Script_ZuzodiMeteorAttack>& shell : shells) {
            if (!shell || std::hash<EntityId>{}(shell->Id()) % SHELLS_MISSED_ONE_IN == 0) continue;
            const Vec2 way = Bot::PlaceOf(shell->Object()) - bot.Place();
            if (Length(way) > SHELL_REACH) continue;
            float away = way.x > 0 ? -1.f : 1.f;
            if (!Bot::IsOnScreen(bot.Place().x + 2 * away)) away = -away;
            bot.pad.Tilt(away, way.y > 0 ? -0.5f : 0.5f);
            return true;
        }
        return false;
    }

    const BreakableObject* NearestCage(const Bot& bot) {
        if (!looked) {
            looked = true;
            for (const Ref<BreakableObject>& breakable : World::FindComponents<BreakableObject>())
                if (breakable->EvtToCall.starts_with("OnCageBroken")) cages.push_back(breakable);
        }
        const BreakableObject* nearest = nullptr;
        float nearestDistance = 0;
        for (const Ref<BreakableObject>& cage : cages) {
            if (!cage || !cage->intactState || !cage->intactState->ActiveSelf()) continue;
            const float x = cage->Object().Position().x;
            if (!Bot::IsOnScreen(x)) continue;
            const float distance = std::abs(x - bot.Place().x);
            if (!nearest || distance < nearestDistance) {
                nearest = cage.Get();
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    std::vector<Ref<BreakableObject>> cages;
    bool looked = false;
    std::vector<Ref<Script_ZuzodiMeteorAttack>> shells;
    int shellsFoundAt = -1000;
};

const RouteRegistration<BeachRescueRoute> beach("BeachRescueScalable");

}  // namespace
