#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "lab/bot/route.h"
#include "modes/scalable/scalable_level_script.h"
#include "players/player_spawnpoint.h"

namespace {

/// Fights up the road as the plain route does, which also goes into the old adit once the fight about it is
/// over. In there it opens the miners' chest and comes out again.
class MinesMassacreRoute : public Route {
    void Play(Bot& bot) override {
        const auto rig = CameraParentBehavior::Instance;
        if (!bot.Hero() || !rig || rig->CurrentWPLayer != ScalableLevelScript::SIDE_ROOM_LAYER)
            return Route::Play(bot);
        if (bot.Fight()) return;
        const Ref<ActiveObject> chest = Named("AditChest");
        const Ref<ActiveObject> wayOut = Named("AditWayOut");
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
};

const RouteRegistration<MinesMassacreRoute> registration("MinesEntranceScalable");

}  // namespace
