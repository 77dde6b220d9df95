#pragma once

#include "levels/story_script.h"

/// The caravan that the invaders fell upon on the forest road. The raiders are still picking it over.
class LS_ForestEncounter01 : public StoryScript {
public:
    /// Shown only when two play.
    std::vector<Ref<GameObject>> player2only;

    static void Describe(TypeInfo<LS_ForestEncounter01>& type);

    void Event000();
    void EventEnd();

protected:
    struct Outcome {
        int exp;
        /// The map location that the win retires.
        std::string_view location;
    };
    virtual Outcome Won() const { return {100, "RansackedCaravan"}; }
};
