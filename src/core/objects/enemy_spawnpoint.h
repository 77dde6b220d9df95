#pragma once

#include "engine/scene/component.h"

/// Says how the enemy of a spawn point comes in.
class EnemySpawnpoint : public Component {
public:
    /// Below 0 the enemy appears facing left.
    int Turn = 0;
    bool TwoPlayersOnly = false;

    static void Describe(TypeInfo<EnemySpawnpoint>& type);
};
