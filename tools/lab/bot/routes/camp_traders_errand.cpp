#include "lab/bot/routes/camp_traders_errand.h"

#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/route.h"
#include "modes/challenges/camp_traders.h"
#include "modes/challenges/ls_zeru_camp.h"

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

// The Cutter's gambles: the choices in his menu, and the "(yes)" that pays for each, ten further on.
constexpr int GAMBLE_FOR_WEAPON = 110;
constexpr int GAMBLE_FOR_ARMOUR = 111;
constexpr int PAY_FOR_GAMBLE = 10;
/// How many gambles' worth the purse must hold for it to pay for one that the map table does not ask for.
constexpr int SPARE_GAMBLES = 2;

int GamblePrice() {
    return Persistence::GetNumPlayers() * LS_ZeruCamp::WEAPON_GAMBLE_PRICE;
}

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

bool CampTradersErrand::Armed() {
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        const std::shared_ptr<WeaponFullDesc> weapon = Persistence::GetPData(player)->GetCurrentWeaponDesc();
        if (!weapon || !weapon->RollableParams) return false;
        for (const WeaponAttribute piercing : {WeaponAttribute::DmgToArmor, WeaponAttribute::DmgToShields})
            if (weapon->RollableParams->Get(piercing) == 0) return false;
    }
    return true;
}

bool CampTradersErrand::Play(Bot& bot) {
    if (Done()) return false;
    gamble = 0;
    return Visit(bot, TRADERS[dealtWith].talk);
}

bool CampTradersErrand::GambleForWeapon(Bot& bot) {
    // Short of coins, the map table makes up the price.
    if (Armed() || Persistence::GetPData(0)->coins < GamblePrice()) return false;
    gamble = GAMBLE_FOR_WEAPON;
    return Visit(bot, TRADERS[0].talk);
}

bool CampTradersErrand::KeepGearUp(Bot& bot) {
    if (gearKeptUp || Persistence::GetPData(0)->coins < SPARE_GAMBLES * GamblePrice()) return false;
    gamble = Persistence::GetPData(0)->charLevel % 2 == 0 ? GAMBLE_FOR_ARMOUR : GAMBLE_FOR_WEAPON;
    return Visit(bot, TRADERS[0].talk);
}

bool CampTradersErrand::Visit(Bot& bot, std::string_view talk) {
    if (!bot.Hero()) return false;
    const Ref<ActiveObject> spot = SpotOf(talk);
    if (!spot) return false;
    if (bot.player == 0) {
        bot.Use(*spot);
    } else {
        bot.WalkTo(Bot::PlaceOf(spot->Object()), 2);
    }
    return true;
}

std::optional<int> CampTradersErrand::Choose(const std::vector<DialogueOptionData>& options) {
    const Trader& cutter = TRADERS[0];
    for (const int choice : {GAMBLE_FOR_WEAPON, GAMBLE_FOR_ARMOUR}) {
        const int pay = IndexOf(options, choice + PAY_FOR_GAMBLE);
        if (pay < 0) continue;
        if (gamble != choice) return IndexOf(options, cutter.back);
        // The conversation ends with the payment.
        gearKeptUp = true;
        gamble = 0;
        return pay;
    }
    if (gamble != 0) {
        if (const int index = IndexOf(options, gamble); index >= 0) return index;
        // "(continue)" after the Cutter found the purse short.
        if (const int back = IndexOf(options, cutter.back); back >= 0) return gamble = 0, back;
    }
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
