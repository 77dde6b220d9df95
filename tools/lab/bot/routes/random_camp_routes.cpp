#include "camera_fx/camera_parent_behavior.h"
#include "core/objects/active_object.h"
#include "lab/bot/route.h"
#include "modes/scalable/scalable_level_script.h"
#include "players/player_spawnpoint.h"

namespace {

Ref<ActiveObject> Named(std::string_view name) {
    const Ref<GameObject> found = World::Find(name);
    return found && found->ActiveInHierarchy() ? found->GetComponent<ActiveObject>() : nullptr;
}

/// The second hero keeps the first one company while the first has an errand.
bool Accompany(Bot& bot) {
    if (bot.player == 0) return false;
    if (const auto first = PlayerSpawnpoint::GetPlayerCC(0)) bot.WalkTo(Bot::PlaceOf(first->Object()), 1.5f);
    return true;
}

/// Fights through the supply camp as the plain route does, and opens the stores' chest once a hunter has
/// unlocked it, before going on to the end.
class SupplyCampRoute : public Route {
    void Play(Bot& bot) override {
        const Ref<ActiveObject> chest = Named("SupplyChest");
        const bool unlocked =
            chest && chest->currentlyActive && chest->EventOnActivate == "ScalableRewardChestEvent";
        // The plain route fights first; a second fight in the same frame would leave a hero who is held up by
        // something in his way no sign of it.
        if (!bot.Hero() || !unlocked) return Route::Play(bot);
        if (!bot.Fight() && !Accompany(bot)) bot.Use(*chest);
    }
};

/// Fights through the war camp. Whenever no enemy is about it goes into the next tent it has not seen yet,
/// fights the pack inside, opens the chests there and comes out again.
class WarCampRoute : public Route {
    void Play(Bot& bot) override {
        const auto rig = CameraParentBehavior::Instance;
        if (!bot.Hero() || !rig) return Route::Play(bot);
        const int layer = rig->CurrentWPLayer;
        if (layer == ScalableLevelScript::MAIN_LAYER) {
            const Ref<ActiveObject> door = Named(fmt::format("TentDoor{}", visited + 1));
            if (!door || bot.player != 0 || !Near(bot, *door)) return Route::Play(bot);
            if (!bot.Fight()) bot.Use(*door);
            return;
        }
        visited = std::max(visited, layer);
        if (bot.Fight() || Accompany(bot)) return;
        for (int chest = 0; chest < CHESTS_PER_TENT; ++chest) {
            const Ref<ActiveObject> found = Named(fmt::format("Tent{}Chest{}", layer, chest));
            if (found && found->currentlyActive) {
                bot.Use(*found);
                return;
            }
        }
        if (const Ref<ActiveObject> wayOut = Named(fmt::format("TentWayOut{}", layer))) bot.Use(*wayOut);
    }

    /// A door counts once it is on the screen.
    static bool Near(Bot& bot, const ActiveObject& door) {
        return std::abs(Bot::PlaceOf(door.Object()).x - Bot::PlaceOf(bot.Hero()->Object()).x) < SCREEN_REACH;
    }

    static constexpr int CHESTS_PER_TENT = 2;
    static constexpr float SCREEN_REACH = 9;
    int visited = 0;
};

const RouteRegistration<SupplyCampRoute> supply("RandomForestEncounterScalable");
const RouteRegistration<WarCampRoute> war("RandomForestSkirmishScalable");

}  // namespace
