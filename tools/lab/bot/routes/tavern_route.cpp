#include "core/objects/breakable_object.h"
#include "lab/bot/route.h"
#include "levels/opening/ls_tavern.h"

namespace {

/// Breaks each door once the script allows it.
class TavernRoute : public Route {
    void Play(Bot& bot) override {
        const LS_Tavern& tavern = *LevelScript::Instance.As<LS_Tavern>();
        for (const Ref<BreakableObject>& door : {tavern.doorObject, tavern.midDoorObject}) {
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
