#include "core/save/persistence.h"
#include "engine/physics/collider.h"
#include "lab/bot/map_survey.h"
#include "lab/bot/route.h"
#include "levels/opening/ls_town_script.h"
#include "world_map/map_controller.h"
#include "world_map/map_locations.h"
#include "world_map/map_trigger.h"

namespace {

constexpr float CLEARANCE = 0.45f;
constexpr float CELL = 0.5f;
constexpr float ARRIVED = 0.2f;
constexpr float DEAD_ZONE = 0.1f;
constexpr std::string_view VILLAGE = "FriendlyTown";
constexpr std::string_view ZERU = "ZeruEntrance";
/// The zone where the healer's roots are dug, which leads to no scene.
constexpr std::string_view DIDAVU_TREE = "didavutree";

std::string_view SceneBehind(const MapTrigger& zone) {
    if (zone.EventOnActivate.starts_with(TENT_HANDLER)) return TENT_SCENE;
    const auto location = std::ranges::find(MAP_LOCATIONS, zone.EventOnActivate, &MapLocation::handler);
    return location == MAP_LOCATIONS.end() ? "" : location->scene;
}

bool IsRetired(std::string_view location) {
    return Persistence::GetVar(fmt::format("Map.Deactivate.{}", location)) > 0;
}

/// Turned back by the bridge's golem, they ask the healer, who sends them under the ruins for a way through.
std::string_view TowardsTheBridge() {
    if (IsRetired("Ruins01")) return "LevelBridge";
    const float heard = Persistence::GetVar(LS_Town_Script::sRovadodoKnows);
    if (heard == 1) return VILLAGE;
    if (heard == 2) return "LevelRuins01";
    return "LevelBridge";
}

/// Where the story goes on from the map: a scene, or the zone of the healer's roots.
std::string_view NextOnTheMainRoad() {
    using Town = LS_Town_Script;
    if (!IsRetired("RansackedCaravan")) return "ForestEncounter01";
    if (Town::GetTownStage() < Town::TownStage::OreFound) return "MinesEntrance";
    const Town::SmithStage smith = Town::GetSmithStage();
    const Town::WitchStage healer = Town::GetWitchStage();
    if (healer == Town::WitchStage::AwaitsRoots) return DIDAVU_TREE;
    if (smith == Town::SmithStage::OreFound || smith == Town::SmithStage::WeaponReady ||
        healer == Town::WitchStage::NeedsHelp || healer == Town::WitchStage::RootsFound) {
        return VILLAGE;
    }
    if (!IsRetired("outpost1")) return "ForestEncounter02";
    if (!IsRetired("BridgeLevel")) return TowardsTheBridge();
    if (!IsRetired("Ruins02")) return "LevelTemple";
    return ZERU;
}

bool Leads(const MapTrigger& zone, std::string_view goal) {
    return goal == DIDAVU_TREE ? zone.objID == goal : SceneBehind(zone) == goal;
}

/// The road to Zeru is open long before its gates are: they let the heroes in only with Dov'Ireziz.
bool Shut(const MapTrigger& zone) {
    return SceneBehind(zone) == ZERU && !zone.LevelEntrance;
}

float Push(float offset) {
    return std::abs(offset) < DEAD_ZONE ? 0 : Sign(offset);
}

/// Walks to the destination's entrance and goes in. Where no way leads there yet, it follows the main road.
class MapRoute : public Route {
    void Play(Bot& bot) override {
        const MapController& pawn = *MapController::Instance;
        if (pawn.ArePickersOpen()) return bot.pad.Tap(PadElement::A);
        if (bot.player != 0) return;

        const Vec2 place(pawn.Object().Position());
        // Digging up the roots leaves the pawn on the map with somewhere else to go.
        const std::string_view next = NextOnTheMainRoad();
        if (std::exchange(roadAtPlanning, next) != next) Plan(place);
        if (entrance && pawn.CurrentTrigger() == entrance) return bot.pad.Tap(PadElement::A);

        while (!way.empty() && glm::distance(way.back(), place) < ARRIVED) way.pop_back();
        if (!way.empty()) bot.pad.Tilt(Push(way.back().x - place.x), Push(way.back().y - place.y));
    }

    void Plan(Vec2 start) {
        const MapSurvey survey(start, CLEARANCE, CELL);
        // The healer waits for the roots: going back to the village without them runs no errand.
        if (roadAtPlanning == DIDAVU_TREE && destination == VILLAGE && WayTo(survey, DIDAVU_TREE)) return;
        if (WayTo(survey, destination) || WayTo(survey, roadAtPlanning)) return;
        Log::Error("the map has no open way to {} or {}", destination, roadAtPlanning);
    }

    bool WayTo(const MapSurvey& survey, std::string_view goal) {
        for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>()) {
            if (!Leads(*zone, goal) || Shut(*zone) || !zone->GetComponent<Collider>()->Enabled()) continue;
            entrance = zone;
            way = survey.WayTo(Vec2(zone->Object().Position()), CELL);
            if (!way.empty()) return true;
        }
        return false;
    }

    std::string_view roadAtPlanning;
    Ref<MapTrigger> entrance;
    std::vector<Vec2> way;
};

const RouteRegistration<MapRoute> registration("GlobalMap");

}  // namespace
