#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

class MapSurvey;
class MapTrigger;

/// On the map: while a hero is more than a level short of the next fight on the main road, finds a place off
/// it that gives experience, is open and no harder than that fight, for the map route to clear first. Of
/// those it takes the hardest that the heroes are fit for, else the easiest, and of equals the nearest.
class SidePlacesErrand {
public:
    /// The zone to go into, with the way to it from the survey's start, goal first; none while the heroes are
    /// ready or no such place is open.
    static Ref<MapTrigger> Pick(const MapSurvey& survey, float reach, std::vector<Vec2>& way);
};
