/*
 * Floods a grid outward from the start, breadth first, noting for each free cell the step it was
 * reached from. WayTo only follows those notes back, so one survey serves many goals but knows
 * nothing of colliders that change later.
 */
#include "lab/bot/map_survey.h"

#include <unordered_set>

#include "engine/physics/physics.h"

namespace {

/// Farther than any two places of the island are apart.
constexpr float OPEN_SEA = 120;
constexpr glm::ivec2 NEIGHBOURS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

bool IsFree(Vec2 place, float clearance) {
    return std::ranges::all_of(Physics::OverlapSphere({place, 0}, clearance), [](const CastHit& hit) {
        return hit.collider->IsTrigger() || hit.collider->AttachedBody();
    });
}

}  // namespace

MapSurvey::MapSurvey(Vec2 start, float clearance, float cellSize) : steps{{start, 0}} {
    std::unordered_set<int> felt;
    for (size_t at = 0; at < steps.size() && !leaks; ++at) {
        const glm::ivec2 here(glm::round((steps[at].place - start) / cellSize));
        for (const glm::ivec2& side : NEIGHBOURS) {
            const glm::ivec2 cell = here + side;
            const Vec2 place = start + Vec2(cell) * cellSize;
            // The insertion comes first, so a blocked cell is felt only once too. Cell (2, 1) has
            // the key 65538.
            if (felt.insert(cell.y * 0x10000 + cell.x).second && IsFree(place, clearance))
                steps.push_back({place, at});
        }
        leaks = glm::distance(steps[at].place, start) > OPEN_SEA;
    }
}

std::vector<Vec2> MapSurvey::WayTo(Vec2 goal, float reach) const {
    const auto end = std::ranges::find_if(
        steps, [&](const Step& step) { return glm::distance(step.place, goal) < reach; });
    if (end == steps.end()) return {};
    std::vector<Vec2> way{end->place};
    // Index 0 is the start, left out unless it is itself the end.
    for (size_t at = end->previous; at != 0; at = steps[at].previous) way.push_back(steps[at].place);
    return way;
}
