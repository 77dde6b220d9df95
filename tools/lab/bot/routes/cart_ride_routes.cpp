#include "characters/char_controller.h"
#include "core/level_script.h"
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

/// Keeps to the deck while the cart runs, for the road kills whoever falls off; after the crash it walks
/// on into the camp as on any level, and so also on Adventure Mode's ride, where it fights the camp's
/// guards and sets the stores on fire.
class CartRideRoute : public Route {
    void Play(Bot& bot) override {
        const Ref<CartRide> ride =
            LevelScript::Instance ? LevelScript::Instance->GetComponent<CartRide>() : nullptr;
        if (!ride || ride->IsCrashed()) return Route::Play(bot);
        if (bot.Defend() || bot.Heal()) return;
        const GameObject& cart = *ride->myCart;
        const float x = bot.Hero()->Object().Position().x - cart.Position().x;
        if (std::abs(x) > DECK_HALF + DECK_SLACK) return bot.Advance(x > 0 ? -1.f : 1.f);
        bot.Fight();
    }
};
const RouteRegistration<CartRideRoute> ride("ZeruSiege");
const RouteRegistration<CartRideRoute> mission("ZeruSiegeScalable");

}  // namespace
