#include "lab/bot/routes/camp_traders_errand.h"

#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "lab/bot/route.h"
#include "modes/challenges/camp_traders.h"

namespace {

using Gear = CampTraders::Gear;

struct Trader {
    std::string_view talk;
    int improveChoice;
    Gear gear;
    int firstEntry;
    int back;
    int farewell;
};

// The Cutter improves weapons, Rovadodo items.
constexpr Trader TRADERS[] = {
    {"CutterEvent", 112, Gear::Weapon, 1000, 198, 101},
    {"RovadodoEvent", 212, Gear::Item, 3000, 298, 201},
};

int IndexOf(const std::vector<DialogueOptionData>& options, int evtCallback) {
    const auto found = std::ranges::find(options, evtCallback, &DialogueOptionData::evtCallback);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

}  // namespace

Ref<ActiveObject> CampTradersErrand::SpotOf(std::string_view talk) {
    for (const Ref<ActiveObject>& spot : World::FindComponents<ActiveObject>()) {
        if (spot->EventOnActivate == talk) return spot;
    }
    return {};
}

bool CampTradersErrand::Play(Bot& bot) {
    if (Done() || !bot.Hero()) return false;
    const Ref<ActiveObject> spot = SpotOf(TRADERS[dealtWith].talk);
    if (!spot) return false;
    if (bot.player == 0) {
        bot.Use(*spot);
    } else {
        bot.WalkTo(Bot::PlaceOf(spot->Object()), 2);
    }
    return true;
}

std::optional<int> CampTradersErrand::Choose(const std::vector<DialogueOptionData>& options) {
    for (int done = 0; done < std::ssize(TRADERS); ++done) {
        const Trader& trader = TRADERS[done];
        const int improve = IndexOf(options, trader.improveChoice);
        // The trader's own menu: improve while it is his turn, else take leave.
        if (improve >= 0) return done == dealtWith ? improve : IndexOf(options, trader.farewell);
        if (IndexOf(options, trader.back) < 0) continue;
        // The list: the first piece whose gem is in the purse.
        const CampTraders::Candidates list = CampTraders::ImprovementList(trader.gear);
        for (int i = 0; i < std::ssize(list.entries); ++i) {
            const int index = IndexOf(options, trader.firstEntry + i);
            if (index >= 0 &&
                Persistence::GetVar(CampTraders::GemOf(CampTraders::RatingOf(*list.entries[i].piece))) >= 1) {
                dealtWith = done + 1;
                return index;
            }
        }
        // Nothing to improve here, or "(continue)" after a refusal: back, and on to the next trader.
        dealtWith = std::max(dealtWith, done + 1);
        return IndexOf(options, trader.back);
    }
    return std::nullopt;
}

namespace {

/// The traders on the yard, where their errand is tried on its own.
class TradersYardRoute : public Route {
    void Play(Bot& bot) override {
        if (!errand.Play(bot)) Route::Play(bot);
    }
    int Choose(const std::vector<DialogueOptionData>& options) override {
        return errand.Choose(options).value_or(Route::Choose(options));
    }

    CampTradersErrand errand;
};

const RouteRegistration<TradersYardRoute> registration("TradersYard");

}  // namespace
