#include "ai/attacks/script_zuzodi_meteor_attack.h"
#include "characters/char_controller.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"

namespace {

/// Fights the golem as the plain route does; while the golem is broken and the column's crystal lies open,
/// it leaves the risen dead alone and strikes the crystal, which is what ends the fight.
class CarverRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts* level = SceneFacts::OfScene();
        if (!bot.Hero() || !level || !level->Holds(Fact::CrystalOpen)) return Route::Play(bot);
        if (bot.Defend() || bot.Heal()) return;
        bot.Strike(*level->Thing(Fact::Crystal));
    }
};

/// While the Pyromancer is up in the smoke, keeps out from under the meteors' marks; otherwise fights, and
/// rolls out of the lane of his shot and his charge, which come too fast to be walked out of.
class PyromancerRoute : public Route {
    static constexpr float SAFE_DISTANCE = 2.5f;
    /// How far his shot and his charge reach before they can be seen coming, and the depth of their lane.
    static constexpr float RUSH_REACH = 5;
    static constexpr float LANE = 0.9f;

    void Play(Bot& bot) override {
        const SceneFacts* level = SceneFacts::OfScene();
        if (!bot.Hero() || !level) return Route::Play(bot);
        if (RollAside(bot, *level)) return;
        if (level->Count(Fact::Bombardment) < 1) return Route::Play(bot);
        for (const Ref<Script_ZuzodiMeteorAttack>& meteor :
             World::FindComponents<Script_ZuzodiMeteorAttack>()) {
            const Vec2 mark = Bot::PlaceOf(meteor->Object());
            const Vec2 away = bot.Place() - mark;
            if (Length(away) > SAFE_DISTANCE) continue;
            const float side = away.x != 0 ? Sign(away.x) : 1;
            const float x = Bot::IsOnScreen(mark.x + side * (SAFE_DISTANCE + 1)) ? side : -side;
            bot.WalkTo({mark.x + x * (SAFE_DISTANCE + 1), bot.Place().y});
            return;
        }
        Route::Play(bot);
    }

    static bool RollAside(Bot& bot, const SceneFacts& level) {
        const Ref<GameObject> found = level.Thing(Fact::Boss);
        const Ref<CharController> pyromancer = found ? found->GetComponent<CharController>() : nullptr;
        if (!pyromancer || !pyromancer->Object().ActiveInHierarchy() || pyromancer->IsDead()) return false;
        const CharController& boss = *pyromancer;
        const bool rushing = boss.IsTackleActive() || boss.InState({CharStates::AnimationHash_Superstrike});
        const Vec2 way = Bot::PlaceOf(boss.Object()) - bot.Place();
        if (!rushing || std::abs(way.x) > RUSH_REACH || std::abs(way.y) > LANE ||
            boss.Facing() == Sign(way.x))
            return false;
        if (!bot.Notices(boss)) return false;
        bot.pad.Tilt(0, way.y > 0 ? -1.f : 1.f);
        bot.pad.Tap(PadElement::X);
        return true;
    }
};

/// Fights the swordsman, but breaks off to strike the apparatus whenever it channels, so that he is not
/// healed; the second hero keeps fighting him.
class SwordsmanRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts* level = SceneFacts::OfScene();
        if (!bot.Hero() || !level || !level->Holds(Fact::Channelling) || bot.player != 0)
            return Route::Play(bot);
        if (bot.Defend()) return;
        bot.Strike(*level->Thing(Fact::Apparatus));
    }
};

const RouteRegistration<CarverRoute> carver("CGMShipScalableBoss");
const RouteRegistration<PyromancerRoute> pyromancer("CGMFireBossLevel");
const RouteRegistration<SwordsmanRoute> swordsman("CGMHiddenTreeBoss");

}  // namespace
