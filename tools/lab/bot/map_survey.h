#pragma once

#include <vector>

#include "engine/base/math.h"

/// Where the pawn can walk on the world map as it is now, found by feeling the colliders on a grid.
class MapSurvey {
public:
    /// `clearance` is the room that a step needs on every side.
    MapSurvey(Vec2 start, float clearance, float cellSize);

    /// The shortest way from the start to within `reach` of the goal, goal first. Empty if there is none.
    std::vector<Vec2> WayTo(Vec2 goal, float reach) const;
    /// Whether the walls end somewhere and let the pawn out to sea.
    bool Leaks() const { return leaks; }

private:
    struct Step {
        Vec2 place;
        /// Its index in `steps`.
        size_t previous;
    };

    /// Nearest first.
    std::vector<Step> steps;
    bool leaks = false;
};
