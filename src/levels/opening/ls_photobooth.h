#pragma once

#include "levels/story_script.h"

/// A posed fight for promotional pictures, with the hero and his display out of sight.
class LS_Photobooth : public StoryScript {
public:
    Ref<CharController> rightKnight;

    static void Describe(TypeInfo<LS_Photobooth>& type);

    void Event000();
    void Event5();
};
