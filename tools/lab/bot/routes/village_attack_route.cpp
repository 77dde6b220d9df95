#include "core/objects/active_object.h"
#include "lab/bot/route.h"

namespace {

/// Keeps at the rubble until it has been searched: the popup about it can swallow a first try.
class VillageAttackRoute : public Route {
    void Play(Bot& bot) override {
        const Ref<GameObject> mark = World::Find("RubbleMark");
        if (!bot.Hero() || !mark || !Bot::IsOnScreen(mark->Position().x)) return Route::Play(bot);
        if (!bot.Fight()) bot.Use(*World::Find("Rubble")->GetComponent<ActiveObject>());
    }
};
const RouteRegistration<VillageAttackRoute> registration("VillageAttack");

}  // namespace
