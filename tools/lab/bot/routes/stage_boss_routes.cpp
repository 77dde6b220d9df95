#include "core/objects/active_object.h"
#include "lab/bot/route.h"
#include "modes/challenges/bosses/ls_cgm_ship_boss.h"

namespace {

/// Fights the golem as the plain route does; while the golem is broken and the column's crystal lies open,
/// it leaves the risen dead alone and strikes the crystal, which is what ends the fight.
class CarverRoute : public Route {
    void Play(Bot& bot) override {
        const auto level = LevelScript::Instance.As<LS_CGMShipBoss>();
        if (!bot.Hero() || !level || !CrystalOpen(*level)) return Route::Play(bot);
        if (bot.Defend() || bot.Heal()) return;
        bot.Strike(level->crystalObj->Object());
    }

    static bool CrystalOpen(const LS_CGMShipBoss& level) {
        return level.crystalObj && !level.encounterActive && !level.gameEnded && level.crystalStageTimer > 0;
    }
};

const RouteRegistration<CarverRoute> registration("CGMShipScalableBoss");

}  // namespace
