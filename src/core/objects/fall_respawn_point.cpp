/*
 * Marks a place, and checks only that a parent, if there is one, carries LevelSettings.
 */
#include "core/objects/fall_respawn_point.h"

#include "core/level_settings.h"

REGISTER_COMPONENT(FallRespawnPoint);

void FallRespawnPoint::Validate() const {
    const Ref<GameObject> parent = Object().Parent();
    if (parent && !parent->GetComponent<LevelSettings>())
        Complain("must be a direct child of the level root");
}
