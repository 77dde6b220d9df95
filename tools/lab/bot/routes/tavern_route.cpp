#include "core/objects/breakable_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"

namespace {

/// Breaks each door once the script allows it.
class TavernRoute : public Route {
    void Play(Bot& bot) override {
        for (const Ref<GameObject>& doorway : SceneFacts::OfScene()->Things(Fact::Doors)) {
            const Ref<BreakableObject> door = doorway ? doorway->GetComponent<BreakableObject>() : nullptr;
            if (!door->Active || !door->intactState->ActiveSelf() || !bot.Hero()) continue;
            // The door stands aslant, so its bounds would put Strike out of reach.
            if (bot.Approach(Bot::PlaceOf(door->Object()), 0.5f, 1.8f)) bot.pad.Tap(bot.StrikeButton());
            return;
        }
        Route::Play(bot);
    }
};
const RouteRegistration<TavernRoute> registration("Tavern");

}  // namespace
