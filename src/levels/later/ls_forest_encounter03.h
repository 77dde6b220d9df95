#pragma once

#include "levels/story_script.h"

/// A second plundered caravan, further west. One of the dead raiders carries a note about a stash.
class LS_ForestEncounter03 : public StoryScript {
public:
    static void Describe(TypeInfo<LS_ForestEncounter03>& type);

    void Event000();
    void EventEnd();
};
