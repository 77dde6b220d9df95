#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"
#include "lab/bot/routes/smiths_gamble_errand.h"
#include "levels/opening/ls_town_script.h"

namespace {

using Town = LS_Town_Script;

/// "How can I help Zeveda?", the one choice that the story waits for.
constexpr int OFFER_HELP = 506;
/// "I'm looking for a way to penetrate magic shields", once the bridge's golem has turned them back.
constexpr int ASK_ABOUT_SHIELDS = 508;

Ref<ActiveObject> Usable(const Ref<GameObject>& object) {
    return object ? object->GetComponent<ActiveObject>() : nullptr;
}

/// Picks up the rugs, talks to whoever the story is waiting on, gambles at the smith while the heroes' gear
/// lags behind the road ahead, and leaves by the nearer road.
class TownRoute : public Route {
    void Play(Bot& bot) override {
        if (!bot.Hero()) return;
        const SceneFacts& town = *SceneFacts::OfScene();
        const Ref<ActiveObject> goal = NextGoal(town, bot);
        if (IsWayOut(town, goal) && gamble.Play(bot, *Usable(town.Thing(Fact::Smith)))) return;
        if (bot.player == 0) {
            bot.Use(*goal);
        } else {
            bot.WalkTo(Bot::PlaceOf(Town::Player()->Object()), 2);
        }
    }

    int Choose(const std::vector<DialogueOptionData>& options) override {
        if (const std::optional<int> answer = gamble.Choose(options)) return *answer;
        const bool canOfferHelp =
            std::ranges::find(options, OFFER_HELP, &DialogueOptionData::evtCallback) != options.end();
        return ChooseAnswer(options, canOfferHelp ? OFFER_HELP : ASK_ABOUT_SHIELDS);
    }

    static bool IsWayOut(const SceneFacts& town, const Ref<ActiveObject>& goal) {
        const SceneFacts::Objects exits = town.Things(Fact::WaysOut);
        return goal && std::ranges::find(exits, Ref<GameObject>(&goal->Object())) != exits.end();
    }

    static Ref<ActiveObject> NextGoal(const SceneFacts& town, const Bot& bot) {
        if (const Ref<GameObject> rugs = town.Thing(Fact::Rugs)) return Usable(rugs);
        const Town::SmithStage smith = Town::GetSmithStage();
        if (smith == Town::SmithStage::NotMet || smith == Town::SmithStage::OreFound ||
            smith == Town::SmithStage::WeaponReady) {
            return Usable(town.Thing(Fact::Smith));
        }
        const Town::WitchStage healer = Town::GetWitchStage();
        if (healer == Town::WitchStage::NeedsHelp || healer == Town::WitchStage::RootsFound ||
            Town::SeeksWayThroughShields()) {
            return Usable(town.Thing(Fact::Healer));
        }
        return Usable(std::ranges::min(town.Things(Fact::WaysOut), {}, [&](const Ref<GameObject>& exit) {
            return std::abs(Bot::PlaceOf(*exit).x - bot.Place().x);
        }));
    }

    SmithsGambleErrand gamble;
};

const RouteRegistration<TownRoute> registration("FriendlyTown");

}  // namespace
