#pragma once

#include "engine/scene/component.h"

/// A second wave on a waypoint's object, which a level script hands to Waypoint::SpawnEnemies.
class EnemiesToSpawnData : public Component {
public:
    std::vector<Ref<GameObject>> enemiesToSpawn;
    std::vector<Ref<GameObject>> spawnPoints;

    static void Describe(TypeInfo<EnemiesToSpawnData>& type);
    void Validate() const override;
};

class EnemySpawnpoint : public Component {
public:
    /// Below 0 the enemy appears facing left.
    int Turn = 0;
    bool TwoPlayersOnly = false;

    static void Describe(TypeInfo<EnemySpawnpoint>& type);
};

/// Where a player who fell out of the level comes back. A direct child of the level root.
class FallRespawnPoint : public Component {
public:
    static void Describe(TypeInfo<FallRespawnPoint>&) {}
    void Validate() const override;
};
