#pragma once

#include <unordered_map>

#include "lab/bot/bot.h"

/// Where the heroes cannot go back for what they passed by, as along the ore cart's rail, a hero who has lost
/// a tenth of his life breaks the nearest crate on the screen while no enemy is about, for the health that it
/// may hold, and the plain way picks it up. Not where healing hurts.
class HealthCrates {
public:
    /// Whether it strikes a crate in this frame.
    bool Break(Bot& bot);

private:
    /// A crate that stands up to its blows for long is left alone.
    std::unordered_map<EntityId, int> framesSpent;
};
