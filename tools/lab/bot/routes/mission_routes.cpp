#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "lab/bot/route.h"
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
struct MinesEscortRoute : SideRoomRoute {
    MinesEscortRoute() : SideRoomRoute("StoreChest", "StoreWayOut") {}
};

const RouteRegistration<MinesMassacreRoute> mines("MinesEntranceScalable");
const RouteRegistration<EnemyShipRoute> ship("LevelShipScalable");
const RouteRegistration<OldHunterRescueRoute> oldHunter("OldDudeScalable");
const RouteRegistration<MinesEscortRoute> escort("MinesScalable");

}  // namespace
