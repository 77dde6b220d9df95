#include "ai/bosses/special_skelwar_script.h"
#include "lab/bot/route.h"
#include "levels/later/ls_zeru02.h"

namespace {

/// From the barrier's middle to its face, and how far from that a hero keeps.
constexpr float BARRIER_FACE = 0.5f;
constexpr float KEEP_CLEAR = 2.5f;

/// While the barrier stands, stays on this side of it: it throws back and hurts whoever touches it, and the
/// mage behind it cannot be hurt. Only the warriors on this side are fought until the roots are up.
class FinaleRoute : public Route {
    void Play(Bot& bot) override {
        const Ref<LS_Zeru02> level = LevelScript::Instance.As<LS_Zeru02>();
        if (!bot.Hero() || !level || !level->barrier->ActiveSelf()) return Route::Play(bot);
        const float limit = level->barrier->LocalPosition().x - BARRIER_FACE - KEEP_CLEAR;
        if (bot.Place().x > limit) {
            bot.WalkTo({limit - 1, bot.Place().y});
            return;
        }
        Ref<CharController> nearest;
        for (const Ref<Special_SkelwarScript>& warrior : level->skelwars) {
            const Ref<CharController> fighter = warrior ? warrior->GetComponent<CharController>() : nullptr;
            if (!fighter || fighter->IsDead() || !fighter->Object().ActiveInHierarchy() ||
                Bot::PlaceOf(fighter->Object()).x > limit) {
                continue;
            }
            const float distance = Length(Bot::PlaceOf(fighter->Object()) - bot.Place());
            if (!nearest || distance < Length(Bot::PlaceOf(nearest->Object()) - bot.Place()))
                nearest = fighter;
        }
        if (nearest) return bot.FightWith(*nearest);
        if (!bot.Defend()) bot.Heal();
    }
};

const RouteRegistration<FinaleRoute> registration("Zeru02");

}  // namespace
