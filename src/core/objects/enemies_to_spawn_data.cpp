/*
 * Exposes a list of enemies and one of spawn points, and leaves checking them to Waypoint's shared
 * routine.
 */
#include "core/objects/enemies_to_spawn_data.h"

#include "core/objects/waypoint.h"

void EnemiesToSpawnData::Describe(TypeInfo<EnemiesToSpawnData>& type) {
    type.Fields(MEMBER(enemiesToSpawn), MEMBER(spawnPoints));
}
REGISTER_COMPONENT(EnemiesToSpawnData);

void EnemiesToSpawnData::Validate() const {
    Waypoint::CheckSpawnLists(*this, enemiesToSpawn, spawnPoints);
}
