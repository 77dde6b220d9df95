#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

class AIController;

/// Keeps track of all brains, and every two seconds gives each a target and hands out the spots beside it.
class AIGameManager {
public:
    /// In the order of registration.
    static inline std::vector<Ref<AIController>> activeAI;

    static void RegisterAI(Ref<AIController> ai);
    static void DestroyAI(Ref<AIController> ai);
    /// Every brain calls it in its step; only the first call of a frame counts.
    static void Coordinate();
    /// Whether any brain is neither friendly nor dead.
    static bool IsFighting();
    /// Whether a fighter could stand at this point of the world.
    static bool CheckAvailability(const Vec3& pos);
};
