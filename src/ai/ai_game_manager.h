#pragma once

#include <vector>

#include "engine/scene/ref.h"

class AIController;

/// Keeps track of all brains.
class AIGameManager {
public:
    /// In the order of registration.
    static inline std::vector<Ref<AIController>> activeAI;

    static void RegisterAI(Ref<AIController> ai);
    static void DestroyAI(Ref<AIController> ai);
    /// Whether any brain is neither friendly nor dead.
    static bool IsFighting();
};
