#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "lab/bot/route.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/scalable/ls_random_skirmish_scalable.h"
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
/// fights the pack inside, opens the chests there and comes out again. The picked men in a tent are the
/// camp's hardest fight and no part of its goal, so it goes in only while the heroes have life to spare
/// for them, and not at all where every blow taken counts ten times.
class WarCampRoute : public Route {
    void Play(Bot& bot) override {
        const auto rig = CameraParentBehavior::Instance;
        if (!bot.Hero() || !rig) return Route::Play(bot);
        const int layer = rig->CurrentWPLayer;
        if (layer == ScalableLevelScript::MAIN_LAYER) {
            // A door lets nobody in while an enemy is about.
            const Ref<ActiveObject> door =
                ReadyForATent() && !LevelSettings::AnyAlive() ? NextDoor() : nullptr;
            if (!door) return Route::Play(bot);
            if (!bot.Fight() && !Accompany(bot)) bot.Use(*door);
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

    // The tents are this route's to choose.
    bool MayUse(const ActiveObject& object) override { return !object.Object().name.starts_with("TentDoor"); }

    /// The door by the first hero of a tent beyond those they have been in, if any.
    Ref<ActiveObject> NextDoor() const {
        const Ref<CharController> first = PlayerSpawnpoint::GetPlayerCC(0);
        if (!first) return nullptr;
        for (int tent = visited + 1; tent <= LS_RandomSkirmishScalable::TENTS; ++tent) {
            const Ref<ActiveObject> door = Named(fmt::format("TentDoor{}", tent));
            if (door && Near(*first, *door)) return door;
        }
        return nullptr;
    }

    static bool ReadyForATent() {
        if (LevelSettings::IsChallenge(CGMChallenges::Untouchable)) return false;
        for (const int player : {0, 1}) {
            const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(player);
            if (hero &&
                static_cast<float>(hero->CurrentLife) < LIFE_FOR_A_TENT * static_cast<float>(hero->MaxLife))
                return false;
        }
        return true;
    }

    /// A door counts once it is on the screen.
    static bool Near(const CharController& hero, const ActiveObject& door) {
        return std::abs(Bot::PlaceOf(door.Object()).x - Bot::PlaceOf(hero.Object()).x) < SCREEN_REACH;
    }

    static constexpr int CHESTS_PER_TENT = 2;
    static constexpr float LIFE_FOR_A_TENT = 0.7f;
    static constexpr float SCREEN_REACH = 9;
    int visited = 0;
};

const RouteRegistration<SupplyCampRoute> supply("RandomForestEncounterScalable");
const RouteRegistration<WarCampRoute> war("RandomForestSkirmishScalable");

}  // namespace
