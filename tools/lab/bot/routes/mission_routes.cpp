#include <array>

#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"
#include "lab/bot/routes/health_crates.h"
#include "modes/scalable/scalable_level_script.h"
#include "players/player_spawnpoint.h"

namespace {

/// Fights its way as the plain route does, which also goes into a mission's side room once the fight about
/// its door is over. In there it opens the chest and comes out again.
class SideRoomRoute : public Route {
public:
    SideRoomRoute(std::string_view chestName, std::string_view wayOutName)
        : chestName(chestName), wayOutName(wayOutName) {}

    void Play(Bot& bot) override {
        const auto rig = CameraParentBehavior::Instance;
        if (!bot.Hero() || !rig || rig->CurrentWPLayer != ScalableLevelScript::SIDE_ROOM_LAYER)
            return Route::Play(bot);
        if (bot.Fight()) return;
        const Ref<ActiveObject> chest = Named(chestName);
        const Ref<ActiveObject> wayOut = Named(wayOutName);
        if (bot.player != 0) {
            // Keeps the first hero company.
            if (const auto first = PlayerSpawnpoint::GetPlayerCC(0))
                bot.WalkTo(Bot::PlaceOf(first->Object()), 1.5f);
            return;
        }
        if (chest && chest->currentlyActive) {
            bot.Use(*chest);
        } else if (wayOut) {
            bot.Use(*wayOut);
        }
    }

    static Ref<ActiveObject> Named(std::string_view name) {
        const Ref<GameObject> found = World::Find(name);
        return found ? found->GetComponent<ActiveObject>() : nullptr;
    }

    std::string_view chestName;
    std::string_view wayOutName;
};

struct MinesMassacreRoute : SideRoomRoute {
    MinesMassacreRoute() : SideRoomRoute("AditChest", "AditWayOut") {}
};
struct EnemyShipRoute : SideRoomRoute {
    EnemyShipRoute() : SideRoomRoute("GunroomChest", "GunroomLadder") {}
};
struct OldHunterRescueRoute : SideRoomRoute {
    OldHunterRescueRoute() : SideRoomRoute("CacheChest", "CaveWayOut") {}
};

/// The camera keeps to the ore cart, and each pack comes in on both sides of the screen: at a stop from
/// beyond its edges, on the lift leaping down onto both ends of the deck. So once the cart is under way a
/// pair waits for them in the middle, by the cart, one facing each side, rather than pressed against the
/// edge where they land. A hero alone would be taken from both sides there, and keeps to the plain way.
struct MinesEscortRoute : SideRoomRoute {
    MinesEscortRoute() : SideRoomRoute("StoreChest", "StoreWayOut") {}

    void Play(Bot& bot) override {
        const auto rig = CameraParentBehavior::Instance;
        const SceneFacts* escort = SceneFacts::OfScene();
        const bool underWay = escort && escort->Holds(Fact::UnderWay);
        const bool pair = PlayerSpawnpoint::GetPlayerCC(1) != nullptr;
        const bool onTheRail = bot.Hero() && rig && rig->CurrentWPLayer == ScalableLevelScript::MAIN_LAYER;
        if (onTheRail && escort && SeeksOutTheAwaited(bot, *escort)) return;
        if (onTheRail && crates.Break(bot)) return;
        if (!onTheRail || !underWay || !pair) return SideRoomRoute::Play(bot);
        if (bot.Fight() || CollectHealth(bot) || UseWhatIsThere(bot) || StrikeWhatBlocks(bot)) return;
        const float aside = bot.player == 0 ? WAITING_APART : -WAITING_APART;
        bot.WalkTo({CameraX() + aside, 0}, WAITING_SLACK);
    }

    /// The cart stays until the last of its wave is dead, however far off he keeps: a caster who supports
    /// the others from beyond the screen's edge never comes near enough to be fought. While none of the
    /// wave is, it goes after the nearest of them, which also waits for him to come in and draws him out.
    bool SeeksOutTheAwaited(Bot& bot, const SceneFacts& escort) {
        int& frames = framesUnseen[bot.player];
        const bool cartWaits = escort.Holds(Fact::CartWaits);
        if (!cartWaits) return false;
        if (bot.Fight()) {
            frames = 0;
            return true;
        }
        Ref<CharController> nearest;
        for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
            if (enemy->IsDead()) continue;
            if (!nearest || std::abs(Bot::OffsetOf(*bot.Hero(), *enemy).x) <
                                std::abs(Bot::OffsetOf(*bot.Hero(), *nearest).x))
                nearest = enemy;
        }
        // One on the screen who is not to be fought yet, as while he leaps down, is for the plain way.
        if (!nearest || Bot::IsOnScreen(nearest->Object().Position().x)) {
            frames = 0;
            return false;
        }
        // Most of them come back in a few seconds of their own accord, as from a long knock back.
        if (++frames < PATIENCE_FOR_THE_AWAITED) return false;
        bot.FightWith(*nearest);
        return true;
    }

    /// Where each of a pair waits from the middle of the screen, and how far off that will do.
    static constexpr float WAITING_APART = 2.5f;
    static constexpr float WAITING_SLACK = 0.5f;
    static constexpr int PATIENCE_FOR_THE_AWAITED = 15 * 60;
    std::array<int, 2> framesUnseen{};
    HealthCrates crates;
};

const RouteRegistration<MinesMassacreRoute> mines("MinesEntranceScalable");
const RouteRegistration<EnemyShipRoute> ship("LevelShipScalable");
const RouteRegistration<OldHunterRescueRoute> oldHunter("OldDudeScalable");
const RouteRegistration<MinesEscortRoute> escort("MinesScalable");

}  // namespace
