#pragma once

#include "levels/story_script.h"

/// The courtyards of the fallen fortress, held by the invaders' rearguard. The stair at the far end leads
/// down to the undercroft.
class LS_LevelRuins01 : public StoryScript {
public:
    static void Describe(TypeInfo<LS_LevelRuins01>& type);

    void Event000();
    void EventEndLevel();
};
