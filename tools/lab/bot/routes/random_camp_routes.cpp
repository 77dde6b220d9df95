#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/level_space.h"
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
/// for them, and not at all where every blow taken counts ten times, or where no healing mends what the
/// tent has cost before the camp's own packs.
class WarCampRoute : public Route {
    void Play(Bot& bot) override {
        const auto rig = CameraParentBehavior::Instance;
        if (!bot.Hero() || !rig) return Route::Play(bot);
        const int layer = rig->CurrentWPLayer;
        if (layer == ScalableLevelScript::MAIN_LAYER) {
            // A door lets nobody in while an enemy is about.
            const int tent = ReadyForATent() && !LevelSettings::AnyAlive() ? NextTent() : 0;
            if (tent == 0) return Route::Play(bot);
            if (!bot.Fight() && !Accompany(bot)) GoIn(tent, bot);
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

    /// A door that does not let him in after a while, whatever keeps him from it, he passes by: waiting on it
    /// the heroes would stand there for ever.
    void GoIn(int tent, Bot& bot) {
        if (tent != triedTent) doorFrames = 0;
        triedTent = tent;
        if (++doorFrames > PATIENCE_PER_DOOR) {
            visited = std::max(visited, tent);
            return;
        }
        bot.Use(*Door(tent));
    }

    static Ref<ActiveObject> Door(int tent) { return Named(fmt::format("TentDoor{}", tent)); }

    /// The tent beyond those they have been in whose door is by the first hero, or 0 for none.
    int NextTent() const {
        const Ref<CharController> first = PlayerSpawnpoint::GetPlayerCC(0);
        if (!first) return 0;
        for (int tent = visited + 1; tent <= LS_RandomSkirmishScalable::TENTS; ++tent) {
            const Ref<ActiveObject> door = Door(tent);
            if (door && Near(*first, *door)) return tent;
        }
        return 0;
    }

    static bool ReadyForATent() {
        if (LevelSettings::IsChallenge(CGMChallenges::Untouchable) ||
            LevelSettings::IsChallenge(CGMChallenges::NoHeal))
            return false;
        for (const int player : {0, 1}) {
            const Ref<CharController> hero = PlayerSpawnpoint::GetPlayerCC(player);
            if (hero &&
                static_cast<float>(hero->CurrentLife) < LIFE_FOR_A_TENT * static_cast<float>(hero->MaxLife))
                return false;
        }
        return true;
    }

    /// A door counts once it is on the screen, and while the screen's edge still lets the hero up to it.
    static bool Near(const CharController& hero, const ActiveObject& door) {
        const float x = Bot::PlaceOf(door.Object()).x;
        return std::abs(x - Bot::PlaceOf(hero.Object()).x) < SCREEN_REACH &&
               std::abs(x - CameraX()) < SCREEN_REACH;
    }

    static constexpr int CHESTS_PER_TENT = 2;
    static constexpr float LIFE_FOR_A_TENT = 0.7f;
    static constexpr float SCREEN_REACH = 9;
    static constexpr int PATIENCE_PER_DOOR = 15 * 60;
    int visited = 0;
    int triedTent = 0;
    int doorFrames = 0;
};

const RouteRegistration<SupplyCampRoute> supply("RandomForestEncounterScalable");
const RouteRegistration<WarCampRoute> war("RandomForestSkirmishScalable");

}  // namespace
