#pragma once

#include "levels/later/ls_forest_encounter01.h"

/// The invaders' outpost on the road north, held by knights in plate that only a forged blade goes through.
class LS_ForestEncounter02 : public LS_ForestEncounter01 {
public:
    static void Describe(TypeInfo<LS_ForestEncounter02>& type);

    /// The first knight comes into view.
    void Event005();

protected:
    Outcome Won() const override { return {120, "outpost1"}; }
};
