#include "engine/physics/collider.h"
#include "lab/bot/main_road.h"
#include "lab/bot/map_survey.h"
#include "lab/bot/route.h"
#include "lab/bot/routes/side_places_errand.h"
#include "lab/bot/routes/smiths_gamble_errand.h"
#include "world_map/map_controller.h"
#include "world_map/map_locations.h"
#include "world_map/map_trigger.h"

namespace {

constexpr float CLEARANCE = 0.45f;
constexpr float CELL = 0.5f;
constexpr float ARRIVED = 0.2f;
constexpr float DEAD_ZONE = 0.1f;
constexpr std::string_view ZERU = "ZeruEntrance";
using MainRoad::DIDAVU_TREE;
using MainRoad::VILLAGE;

std::string_view SceneBehind(const MapTrigger& zone) {
    if (zone.EventOnActivate.starts_with(TENT_HANDLER)) return TENT_SCENE;
    const auto location = std::ranges::find(MAP_LOCATIONS, zone.EventOnActivate, &MapLocation::handler);
    return location == MAP_LOCATIONS.end() ? "" : location->scene;
}

bool Leads(const MapTrigger& zone, std::string_view goal) {
    return goal == DIDAVU_TREE ? zone.objID == goal : SceneBehind(zone) == goal;
}

/// The road to Zeru is open long before its gates are: they let the heroes in only with Dov'Ireziz.
bool Shut(const MapTrigger& zone) {
    return SceneBehind(zone) == ZERU && !zone.LevelEntrance;
}

bool IsOpen(const MapTrigger& zone) {
    return !Shut(zone) && zone.GetComponent<Collider>()->Enabled();
}

float Push(float offset) {
    return std::abs(offset) < DEAD_ZONE ? 0 : Sign(offset);
}

/// Walks to the destination's entrance and goes in. Where no way leads there yet, it follows the main road;
/// on the way, while the heroes lag behind the next fight, it clears side places first, and it goes back to
/// the village where a gamble at the smith would bring their gear up to it.
class MapRoute : public Route {
    void Play(Bot& bot) override {
        const MapController& pawn = *MapController::Instance;
        if (pawn.ArePickersOpen()) return bot.pad.Tap(PadElement::A);
        if (bot.player != 0) return;

        const Vec2 place(pawn.Object().Position());
        // Digging up the roots leaves the pawn on the map with somewhere else to go.
        const std::string_view next = MainRoad::Next();
        if (std::exchange(roadAtPlanning, next) != next) Plan(place);
        if (entrance && pawn.CurrentTrigger() == entrance) return bot.pad.Tap(PadElement::A);

        while (!way.empty() && glm::distance(way.back(), place) < ARRIVED) way.pop_back();
        if (!way.empty()) bot.pad.Tilt(Push(way.back().x - place.x), Push(way.back().y - place.y));
    }

    void Plan(Vec2 start) {
        const MapSurvey survey(start, CLEARANCE, CELL);
        // The healer waits for the roots: going back to the village without them runs no errand.
        if (roadAtPlanning == DIDAVU_TREE && destination == VILLAGE && WayTo(survey, DIDAVU_TREE)) return;
        if (FollowsTheMainRoad(survey)) {
            if ((entrance = SidePlacesErrand::Pick(survey, CELL, way))) return;
            if (SmithsGambleErrand::Wanted() && WayTo(survey, VILLAGE)) return;
        }
        if (WayTo(survey, destination) || WayTo(survey, roadAtPlanning)) return;
        Log::Error("the map has no open way to {} or {}", destination, roadAtPlanning);
    }

    /// Whether the run heads for the main road's next place, or for a scene that no way leads to yet, such as
    /// one beyond the map's, Zeru while its gates are shut or the temple while the bridge still holds: the
    /// road leads there.
    bool FollowsTheMainRoad(const MapSurvey& survey) const {
        if (destination == roadAtPlanning || destination == MainRoad::NextFight()) return true;
        return std::ranges::none_of(World::FindComponents<MapTrigger>(), [&](const Ref<MapTrigger>& zone) {
            return Leads(*zone, destination) && IsOpen(*zone) &&
                   !survey.WayTo(Vec2(zone->Object().Position()), CELL).empty();
        });
    }

    bool WayTo(const MapSurvey& survey, std::string_view goal) {
        for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>()) {
            if (!Leads(*zone, goal) || !IsOpen(*zone)) continue;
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
