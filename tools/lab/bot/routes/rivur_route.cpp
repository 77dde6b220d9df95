#include "core/objects/active_object.h"
#include "lab/bot/route.h"
#include "levels/later/ls_rivur.h"

namespace {

/// While the mana column glows the Vererud takes no harm, so it breaks the column first.
class RivurRoute : public Route {
    void Play(Bot& bot) override {
        const Ref<LS_Rivur> level = LevelScript::Instance.As<LS_Rivur>();
        if (!level || !level->IsFinalFightOn() || level->IsColumnDown() || !level->finalColumnAO)
            return Route::Play(bot);
        if (!bot.Defend() && !bot.Heal()) bot.Strike(level->finalColumnAO->Object());
    }
};
const RouteRegistration<RivurRoute> streets("Rivur");
const RouteRegistration<RivurRoute> square("Rivur02");

}  // namespace
