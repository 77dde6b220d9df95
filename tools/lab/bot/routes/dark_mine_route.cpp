#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "lab/bot/route.h"
#include "levels/later/ls_mines01.h"

namespace {

/// Player 1 takes the torch up again whenever the fight where it stands is over.
class DarkMineRoute : public Route {
    void Play(Bot& bot) override {
        const ActiveObject& torch =
            *LevelScript::Instance.As<LS_Mines01>()->torch01->GetComponent<ActiveObject>();
        if (bot.player != 0 || !torch.currentlyActive || LevelSettings::AnyAlive()) return Route::Play(bot);
        if (bot.Defend() || bot.Heal() || CollectHealth(bot) || UseWhatIsThere(bot)) return;
        bot.Use(torch);
    }
};
const RouteRegistration<DarkMineRoute> registration("MinesDark");

}  // namespace
