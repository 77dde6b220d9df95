#pragma once

#include "levels/story_script.h"

/// A grove off every road, where an old didavu tree keeps a gift for whoever finds the way in.
class LS_HiddenTree : public StoryScript {
public:
    static void Describe(TypeInfo<LS_HiddenTree>& type);

    void Event000();
    void OnPickup();
    void Event100();
};
