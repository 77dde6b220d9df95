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
