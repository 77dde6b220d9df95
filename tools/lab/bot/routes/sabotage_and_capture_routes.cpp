#include "camera_fx/camera_parent_behavior.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/objects/active_object.h"
#include "core/objects/special_carry_object.h"
#include "core/scene_fact_names.h"
#include "core/scene_facts.h"
#include "lab/bot/route.h"
#include "modes/scalable/scalable_level_script.h"
#include "players/player_spawnpoint.h"

namespace {

/// From the middle of the screen, towards where the enemies come from.
constexpr float WAITING_PLACE = 4;

Ref<ActiveObject> Named(std::string_view name) {
    const Ref<GameObject> found = World::Find(name);
    return found ? found->GetComponent<ActiveObject>() : nullptr;
}

/// Out to the kegs, leftwards, and back once they are lit. On the way out it looks into the guardhouse,
/// opens the sappers' chest and comes out again.
class BridgeSabotageRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts* mission = SceneFacts::OfScene();
        const auto rig = CameraParentBehavior::Instance;
        if (!bot.Hero() || !mission || !rig) return Route::Play(bot);
        if (rig->CurrentWPLayer == ScalableLevelScript::SIDE_ROOM_LAYER) return InTheStore(bot);
        if (mission->Holds(Fact::Ignited)) return Route::Play(bot);
        if (bot.Fight() || CollectHealth(bot) || UseWhatIsThere(bot)) return;
        // Leaves room behind it for enemies to come in from the screen's edge.
        if (LevelSettings::AnyAlive() && bot.Place().x < CameraX() - WAITING_PLACE) {
            bot.WalkTo({CameraX() - WAITING_PLACE - 1, 0});
            return;
        }
        bot.Advance(-1);
    }

    static void InTheStore(Bot& bot) {
        if (bot.Fight()) return;
        if (bot.player != 0) {
            if (const auto first = PlayerSpawnpoint::GetPlayerCC(0))
                bot.WalkTo(Bot::PlaceOf(first->Object()), 1.5f);
            return;
        }
        const Ref<ActiveObject> chest = Named("StoreChest");
        const Ref<ActiveObject> wayOut = Named("GuardhouseWayOut");
        if (chest && chest->currentlyActive) {
            bot.Use(*chest);
        } else if (wayOut) {
            bot.Use(*wayOut);
        }
    }
};

const RouteRegistration<BridgeSabotageRoute> bridge("LevelBridgeScalable");

/// Beats the commander, and the first hero carries his body out, leftwards. The body falls whenever its
/// carrier strikes or is struck, so with enemies about it strikes, fights, and picks the body up again;
/// past the door it strikes once more to put him down.
class TavernCaptureRoute : public Route {
    void Play(Bot& bot) override {
        const SceneFacts* mission = SceneFacts::OfScene();
        const Ref<GameObject> captive = mission ? mission->Thing(Fact::Captive) : nullptr;
        if (!bot.Hero() || !captive) return Route::Play(bot);
        const GameObject& body = *captive;
        const Ref<ActiveObject> pickUp = body.GetComponent<ActiveObject>();
        if (bot.Hero()->GetStatus() == CharStatus::Carrier) {
            const Ref<GameObject> endMark = mission->Thing(Fact::EndMark);
            const bool delivered = endMark && body.Position().x < endMark->Position().x - 1;
            if (delivered) return bot.pad.Tap(bot.StrikeButton());
            if (bot.Fight()) return;
            bot.Advance(-1);
            return;
        }
        if (bot.Fight() || CollectHealth(bot)) return;
        if (bot.player == 0 && body.ActiveInHierarchy() && pickUp && pickUp->currentlyActive) {
            bot.Use(*pickUp);
            return;
        }
        // The other keeps by the carrier, a little ahead, to meet who comes. Left behind, it catches up
        // down the middle of the floor, clear of the walls that reach in from the back.
        const auto first = PlayerSpawnpoint::GetPlayerCC(0);
        if (!first) return;
        Vec2 beside = Bot::PlaceOf(first->Object()) + Vec2(-1.5f, 0);
        if (bot.Place().x > beside.x + 3) beside.y = 0;
        bot.WalkTo(beside, 1.5f);
    }
};

const RouteRegistration<TavernCaptureRoute> tavern("TavernScalable");

}  // namespace
