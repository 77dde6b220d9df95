#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"

namespace {

/// Player 1 takes the torch up again whenever the fight where it stands is over.
class DarkMineRoute : public Route {
    void Play(Bot& bot) override {
        const ActiveObject& torch = *SceneFacts::OfScene()->Thing(Fact::Torch)->GetComponent<ActiveObject>();
        if (bot.player != 0 || !torch.currentlyActive || LevelSettings::AnyAlive()) return Route::Play(bot);
        if (bot.Defend() || bot.Heal() || CollectHealth(bot) || UseWhatIsThere(bot)) return;
        bot.Use(torch);
    }
};
const RouteRegistration<DarkMineRoute> registration("MinesDark");

}  // namespace
