/*
 * Exposes two settings as fields; the component does nothing itself.
 */
#include "core/objects/enemy_spawnpoint.h"

void EnemySpawnpoint::Describe(TypeInfo<EnemySpawnpoint>& type) {
    type.Fields(MEMBER(Turn), MEMBER(TwoPlayersOnly));
}
REGISTER_COMPONENT(EnemySpawnpoint);
