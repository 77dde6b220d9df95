#include "core/objects/script_pressure_plate.h"
#include "engine/physics/collider.h"
#include "lab/bot/route.h"

namespace {

/// Room kept between a hero's middle and a plate's edge.
constexpr float MARGIN = 1;
/// How far ahead it looks for the next row of plates.
constexpr float LOOKAHEAD = 2.5f;
constexpr float LANE_STEP = 0.1f;
constexpr float OVERSTEP = 0.3f;
constexpr float BRAKING = 0.5f;
constexpr float FARTHEST_LANE = 2.8f;

/// Threads the hall of deadly plates by the free lanes between them: it steps aside before a row, then runs
/// on.
class UndercroftRoute : public Route {
    struct Area {
        float x0, x1, z0, z1;
    };

    void Play(Bot& bot) override {
        if (!bot.Hero()) return Route::Play(bot);
        const std::vector<Area> plates = DeadlyPlates();
        const Vec2 place = bot.Place();
        if (!Blocked(plates, place.x, place.x + LOOKAHEAD, place.y)) return Route::Play(bot);
        const std::optional<float> lane = NearestLane(plates, place);
        if (!lane) return Route::Play(bot);
        // The lane's edge is as close as it may come, so it heads a little beyond; and it brakes, for a run
        // carries a hero on while he steps aside.
        const float beyond = *lane + (*lane > place.y ? OVERSTEP : -OVERSTEP);
        const float depth = Blocked(plates, place.x, place.x + LOOKAHEAD, beyond) ? *lane : beyond;
        bot.WalkTo({place.x - BRAKING, depth}, LANE_STEP / 2);
    }

    static std::vector<Area> DeadlyPlates() {
        std::vector<Area> areas;
        for (const Ref<Script_PressurePlate>& plate : World::FindComponents<Script_PressurePlate>()) {
            if (!plate->death) continue;
            const Vec2 middle = Bot::PlaceOf(plate->Object());
            const float half = plate->GetComponent<Collider>()->WorldBounds().Extents().x + MARGIN;
            areas.push_back({middle.x - half, middle.x + half, middle.y - half, middle.y + half});
        }
        return areas;
    }

    static bool Blocked(const std::vector<Area>& plates, float xa, float xb, float z) {
        return std::ranges::any_of(plates, [&](const Area& area) {
            return xa < area.x1 && xb > area.x0 && z > area.z0 && z < area.z1;
        });
    }

    /// The nearest depth that is free ahead and can be reached by stepping straight aside.
    static std::optional<float> NearestLane(const std::vector<Area>& plates, Vec2 place) {
        for (float offset = 0; offset <= 2 * FARTHEST_LANE; offset += LANE_STEP) {
            for (const float side : {-1.f, 1.f}) {
                const float lane = place.y + side * offset;
                if (std::abs(lane) > FARTHEST_LANE) continue;
                if (Blocked(plates, place.x, place.x + LOOKAHEAD, lane)) continue;
                if (!IsPathClear(plates, place, lane)) continue;
                return lane;
            }
        }
        return std::nullopt;
    }

    static bool IsPathClear(const std::vector<Area>& plates, Vec2 place, float lane) {
        const float step = lane > place.y ? LANE_STEP : -LANE_STEP;
        for (float z = place.y; std::abs(z - place.y) <= std::abs(lane - place.y); z += step)
            if (Blocked(plates, place.x, place.x, z)) return false;
        return true;
    }
};
const RouteRegistration<UndercroftRoute> registration("LevelRuins01Undercroft");

}  // namespace
