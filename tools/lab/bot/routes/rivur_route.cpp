#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"

namespace {

/// While the mana column glows the Vererud takes no harm, so it breaks the column first.
class RivurRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts* level = SceneFacts::OfScene();
        if (!level || !level->Holds(Fact::ColumnGlows)) return Route::Play(bot);
        if (!bot.Defend() && !bot.Heal()) bot.Strike(*level->Thing(Fact::Column));
    }
};
const RouteRegistration<RivurRoute> streets("Rivur");
const RouteRegistration<RivurRoute> square("Rivur02");

}  // namespace
