#include "core/objects/breakable_object.h"
#include "lab/bot/route.h"

namespace {

/// Fights as the plain route does, and breaks every cage that it sees between fights, each hero the one
/// nearest to him.
class BeachRescueRoute : public Route {
    /// Up against the bars at the cage's side, where the shortest blow reaches it.
    static constexpr float STRIKING_DISTANCE = 1.8f;

    void Play(Bot& bot) override {
        if (!bot.Hero() || bot.Fight() || CollectHealth(bot)) return;
        if (const BreakableObject* cage = NearestCage(bot)) {
            if (bot.Approach(Bot::PlaceOf(cage->Object()), 0.4f, STRIKING_DISTANCE))
                bot.pad.Tap(bot.StrikeButton());
            return;
        }
        Route::Play(bot);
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
};

const RouteRegistration<BeachRescueRoute> beach("BeachRescueScalable");

}  // namespace
