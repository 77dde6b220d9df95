/*
 * Registers three components that hold spawning data or mark a place, with no behaviour of their
 * own in play.
 */
#include "core/objects/spawn_markers.h"

#include "core/level_settings.h"
#include "core/objects/waypoint.h"

void EnemiesToSpawnData::Describe(TypeInfo<EnemiesToSpawnData>& type) {
    type.Fields(MEMBER(enemiesToSpawn), MEMBER(spawnPoints));
}
REGISTER_COMPONENT(EnemiesToSpawnData);

void EnemiesToSpawnData::Validate() const {
    // Waypoint holds the rules for these lists.
    Waypoint::CheckSpawnLists(*this, enemiesToSpawn, spawnPoints);
}

void EnemySpawnpoint::Describe(TypeInfo<EnemySpawnpoint>& type) {
    type.Fields(MEMBER(Turn), MEMBER(TwoPlayersOnly));
}
REGISTER_COMPONENT(EnemySpawnpoint);

REGISTER_COMPONENT(FallRespawnPoint);

void FallRespawnPoint::Validate() const {
    const Ref<GameObject> parent = Object().Parent();
    // No parent passes; otherwise the direct parent must carry LevelSettings, so a grandchild of
    // the root draws the complaint.
    if (parent && !parent->GetComponent<LevelSettings>())
        Complain("must be a direct child of the level root");
}
