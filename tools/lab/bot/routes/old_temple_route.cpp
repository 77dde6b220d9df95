#include "characters/char_controller.h"
#include "core/objects/waypoint.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"

namespace {

/// Fights as the plain route does, with two exceptions. When the storm comes it shelters under the Weaver's
/// dome. While the column makes the mage unhurtable it fights his phantoms and then waits for the column to
/// break, as a player who has read his life bar would.
class OldTempleRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts* found = SceneFacts::OfScene();
        if (!bot.Hero() || !found) return Route::Play(bot);
        const SceneFacts& temple = *found;
        // From the moment the Weaver comes up until the storm is over it runs to where his dome rises about
        // him. Its left half lies off the screen, so the heroes stand in its right half.
        if (temple.Holds(Fact::StormComing)) {
            const Vec2 weaver = Bot::PlaceOf(*temple.Thing(Fact::Weaver));
            bot.WalkTo({weaver.x + 3.2f - 0.9f * static_cast<float>(bot.player), 0.4f}, 0.4f);
            return;
        }
        const Ref<GameObject> finalMage = temple.Thing(Fact::FinalMage);
        const Ref<CharController> mage = finalMage ? finalMage->GetComponent<CharController>() : nullptr;
        if (!mage || !mage->CantBeHurt || !mage->Object().ActiveInHierarchy()) return Route::Play(bot);
        for (const Ref<GameObject>& phantom : temple.Things(Fact::Phantoms)) {
            const Ref<CharController> guard = phantom ? phantom->GetComponent<CharController>() : nullptr;
            if (guard && guard->Object().ActiveInHierarchy() && !guard->IsDead())
                return bot.FightWith(*guard);
        }
        // With the guards down it waits him out near by, out of his lane and beyond his close-range blast.
        if (bot.Defend()) return;
        const Vec2 at = Bot::PlaceOf(mage->Object());
        const float side = bot.Place().x < at.x ? -1.f : 1.f;
        const float x = Bot::IsOnScreen(at.x + side * WAIT_X) ? at.x + side * WAIT_X : at.x - side * WAIT_X;
        const float z = at.y > 0 ? at.y - WAIT_Z : at.y + WAIT_Z;
        bot.WalkTo({x, z}, 0.5f);
    }

    static constexpr float WAIT_X = 4.5f;
    static constexpr float WAIT_Z = 1.8f;
};
const RouteRegistration<OldTempleRoute> registration("LevelRuins01Scalable");

}  // namespace
