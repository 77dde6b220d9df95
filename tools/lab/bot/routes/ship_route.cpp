#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"

namespace {

/// At the stern it wastes no blows on the knights, and goes for the crystal.
class ShipRoute : public Route {
    void Play(Bot& bot) override {
        const GameObject& crystal = *SceneFacts::OfScene()->Thing(Fact::Crystal);
        if (LevelSettings::AnyAlive() || !Bot::IsOnScreen(crystal.Position().x)) return Route::Play(bot);
        if (!bot.Defend() && !bot.Heal()) bot.Strike(crystal);
    }
};
const RouteRegistration<ShipRoute> registration("Level2");

}  // namespace
