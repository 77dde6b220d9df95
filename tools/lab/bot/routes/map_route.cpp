#include "engine/physics/collider.h"
#include "lab/bot/map_survey.h"
#include "lab/bot/route.h"
#include "world_map/map_controller.h"
#include "world_map/map_locations.h"
#include "world_map/map_trigger.h"

namespace {

constexpr float CLEARANCE = 0.45f;
constexpr float CELL = 0.5f;
constexpr float ARRIVED = 0.2f;
constexpr float DEAD_ZONE = 0.1f;
constexpr std::string_view VILLAGE = "FriendlyTown";

std::string_view SceneBehind(const MapTrigger& zone) {
    if (zone.EventOnActivate.starts_with(TENT_HANDLER)) return TENT_SCENE;
    const auto location = std::ranges::find(MAP_LOCATIONS, zone.EventOnActivate, &MapLocation::handler);
    return location == MAP_LOCATIONS.end() ? "" : location->scene;
}

float Push(float offset) {
    return std::abs(offset) < DEAD_ZONE ? 0 : Sign(offset);
}

/// Walks to the destination's entrance and goes in. For a scene that has none it goes home.
class MapRoute : public Route {
    void Play(Bot& bot) override {
        const MapController& pawn = *MapController::Instance;
        if (pawn.ArePickersOpen()) return bot.pad.Tap(PadElement::A);
        if (bot.player != 0) return;

        const Vec2 place(pawn.Object().Position());
        if (!std::exchange(planned, true)) Plan(place);
        if (entrance && pawn.CurrentTrigger() == entrance) return bot.pad.Tap(PadElement::A);

        while (!way.empty() && glm::distance(way.back(), place) < ARRIVED) way.pop_back();
        if (!way.empty()) bot.pad.Tilt(Push(way.back().x - place.x), Push(way.back().y - place.y));
    }

    void Plan(Vec2 start) {
        const auto zones = World::FindComponents<MapTrigger>();
        const bool onTheMap =
            std::ranges::any_of(zones, [&](const auto& zone) { return SceneBehind(*zone) == destination; });
        const std::string_view scene = onTheMap ? std::string_view(destination) : VILLAGE;
        const MapSurvey survey(start, CLEARANCE, CELL);
        for (const Ref<MapTrigger>& zone : zones) {
            if (SceneBehind(*zone) != scene || !zone->GetComponent<Collider>()->Enabled()) continue;
            entrance = zone;
            way = survey.WayTo(Vec2(zone->Object().Position()), CELL);
            if (!way.empty()) return;
        }
        Log::Error("the map has no open way to {}", scene);
    }

    bool planned = false;
    Ref<MapTrigger> entrance;
    std::vector<Vec2> way;
};

const RouteRegistration<MapRoute> registration("GlobalMap");

}  // namespace
