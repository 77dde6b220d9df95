#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"

namespace {

/// Pulls the winch's rope as soon as it hangs there, and then fights what comes down the shaft.
class ShaftRoute : public Route {
    void Play(Bot& bot) override {
        const ActiveObject& rope = *SceneFacts::OfScene()->Thing(Fact::Rope)->GetComponent<ActiveObject>();
        const bool ropeWaits = rope.Object().ActiveInHierarchy() && rope.currentlyActive;
        if (!ropeWaits || LevelSettings::AnyAlive() || bot.player != 0) return Route::Play(bot);
        if (!bot.Defend()) bot.Use(rope);
    }
};
const RouteRegistration<ShaftRoute> shaft("MinesShaft");

/// Steps into the bridge's lane before going over the drop, and charges the golem with blows, and while it
/// takes aim goes round behind the mage, so that the bolt meant for the hero strikes him on its way.
class MageRoute : public Route {
    /// From the mage, on the side away from the golem; player 2 stands a step further.
    static constexpr float BEHIND = 2.2f;
    static constexpr float STEP_FURTHER = 1.2f;
    /// The bridge is narrower than the gallery: off its lane the drop starts where its planks do, and no
    /// jump clears it lengthwise. Its approaches run from here to there.
    static constexpr float BRIDGE_FROM = 47;
    static constexpr float BRIDGE_TO = 70;
    static constexpr float BRIDGE_LANE = 1.2f;

    static bool KeepsToTheBridge(Bot& bot) {
        const Vec2 place = bot.Place();
        if (place.x < BRIDGE_FROM || place.x > BRIDGE_TO || std::abs(place.y) < BRIDGE_LANE) return false;
        bot.WalkTo({place.x, 0});
        return true;
    }

    void Play(Bot& bot) override {
        const SceneFacts& hall = *SceneFacts::OfScene();
        if (!bot.Hero() || KeepsToTheBridge(bot)) return;
        const Ref<GameObject> golemBody = hall.Thing(Fact::Golem);
        if (!golemBody->ActiveInHierarchy()) return Route::Play(bot);
        const Ref<CharController> golem = golemBody->GetComponent<CharController>();
        const Ref<CharController> mage = hall.Thing(Fact::Mage)->GetComponent<CharController>();
        if (hall.Holds(Fact::GolemFriendly) || mage->IsDead()) return Route::Play(bot);
        if (bot.Heal() || bot.Defend()) return;
        if (!golem->InState({"Special_CrystalGolemCast"})) return bot.FightWith(*golem);

        const Vec2 magePlace = Bot::PlaceOf(mage->Object());
        const float away = magePlace.x >= Bot::PlaceOf(golem->Object()).x ? 1.f : -1.f;
        const float distance = BEHIND + STEP_FURTHER * static_cast<float>(bot.player);
        bot.WalkTo({magePlace.x + away * distance, magePlace.y}, 0.3f);
    }
};
const RouteRegistration<MageRoute> hall("MinesBoss");

}  // namespace
