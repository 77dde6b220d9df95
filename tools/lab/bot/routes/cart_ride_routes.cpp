#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "characters/char_controller.h"
#include "core/level_script.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"
#include "levels/later/cart_ride.h"

namespace {

constexpr int CAMP = 0;
constexpr int RAMMER = 2;
constexpr int IN = 3;
/// Where a hero stands safe on the cart's deck, away from both ends; and how far past that it may step to
/// turn round and strike, without being called back in the middle of the turn.
constexpr float DECK_HALF = 4.5f;
constexpr float DECK_SLACK = 1;
/// A raider who keeps to the deck's far end is followed that far, to within a blow of him, but no hero
/// goes nearer the end than this, where a knock would throw him off.
constexpr float DECK_END = 7.5f;
constexpr float BLOW_ROOM = 1;
constexpr float KEPT_FROM_END = 0.5f;

/// Asks the logger about the camp and the Rammer, and says yes to the ride.
class LaunchSiteRoute : public Route {
    int Choose(const std::vector<DialogueOptionData>& options) override {
        for (const int answer : {IN, RAMMER, CAMP}) {
            if (Offers(options, answer)) return ChooseAnswer(options, answer);
        }
        return Route::Choose(options);
    }
};
const RouteRegistration<LaunchSiteRoute> launch("ZeruSiegeSet");

/// How far from the cart's middle a hero may go on this side: to the safe middle, or nearly to the end
/// where a raider stands out there.
float DeckReach(const GameObject& cart, float side) {
    float reach = DECK_HALF + DECK_SLACK;
    for (const Ref<AIController>& brain : AIGameManager::activeAI) {
        if (brain->IsFriendly || brain->PlayerCompanion || brain->cc()->IsDead()) continue;
        const float x = brain->Object().Position().x - cart.Position().x;
        if (Sign(x) == side && std::abs(x) < DECK_END) reach = std::max(reach, std::abs(x) - BLOW_ROOM);
    }
    return std::min(reach, DECK_END - KEPT_FROM_END);
}

/// Keeps to the deck while the cart runs, for the road kills whoever falls off; after the crash it walks
/// on into the camp as on any level, and so also on Adventure Mode's ride, where it fights the camp's
/// guards and sets the stores on fire.
class CartRideRoute : public Route {
protected:
    void Play(Bot& bot) override {
        const Ref<CartRide> ride =
            LevelScript::Instance ? LevelScript::Instance->GetComponent<CartRide>() : nullptr;
        if (!ride || ride->IsCrashed()) return Route::Play(bot);
        if (bot.Defend() || bot.Heal()) return;
        const GameObject& cart = *ride->myCart;
        const float x = bot.Hero()->Object().Position().x - cart.Position().x;
        if (std::abs(x) > DeckReach(cart, Sign(x))) return bot.Advance(x > 0 ? -1.f : 1.f);
        bot.Fight();
    }
};
const RouteRegistration<CartRideRoute> ride("ZeruSiege");

/// The torch does nothing while a guard of the camp still stands, so it is tried again once the last is
/// down, as a player would, rather than given up after the first try.
class CartRideMissionRoute : public CartRideRoute {
    void Play(Bot& bot) override {
        const SceneFacts* mission = SceneFacts::OfScene();
        const Ref<GameObject> fire = mission ? mission->Thing(Fact::Torch) : nullptr;
        const Ref<ActiveObject> torch = fire ? fire->GetComponent<ActiveObject>() : nullptr;
        const bool lights = torch && mission->Holds(Fact::Crashed) && !mission->Holds(Fact::Burning) &&
                            !LevelSettings::AnyAlive() && torch->currentlyActive;
        if (lights && bot.Hero()) return static_cast<void>(bot.Use(*torch));
        CartRideRoute::Play(bot);
    }
};
const RouteRegistration<CartRideMissionRoute> mission("ZeruSiegeScalable");

}  // namespace
