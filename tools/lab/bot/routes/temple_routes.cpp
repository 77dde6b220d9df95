#include <set>

#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "lab/bot/route.h"

namespace {

/// Rides the lift down the shaft: fights each wave as it lands, and between waves goes back to the middle
/// of the deck, where the next one will come down round it.
class ShaftRoute : public Route {
    static constexpr float SIDE_BY_SIDE = 1.5f;

    void Play(Bot& bot) override {
        if (!bot.Hero() || LevelSettings::AnyAlive()) return Route::Play(bot);
        if (bot.Heal()) return;
        bot.WalkTo({SIDE_BY_SIDE * (static_cast<float>(bot.player) - 0.5f), 0}, 0.4f);
    }
};
const RouteRegistration<ShaftRoute> shaft("LevelTemple02");

/// Reads every founder's tomb on the way past, the First Hunter's among them, whenever nothing is left to
/// fight; then goes on as usual, to Dov'Ireziz and the mage who follows.
class TombsRoute : public Route {
    void Play(Bot& bot) override {
        if (!bot.Hero() || bot.player != 0 || LevelSettings::AnyAlive() || LevelSettings::IsScriptActive())
            return Route::Play(bot);
        for (const Ref<ActiveObject>& tomb : World::FindComponents<ActiveObject>()) {
            if (!tomb->EventOnActivate.starts_with("OnRead") || read.contains(tomb->EventOnActivate))
                continue;
            if (!Bot::IsOnScreen(tomb->Object().Position().x)) continue;
            if (bot.Use(*tomb)) read.insert(tomb->EventOnActivate);
            return;
        }
        Route::Play(bot);
    }

    std::set<std::string> read;
};
const RouteRegistration<TombsRoute> tombs("LevelTemple03");

}  // namespace
