/*
 * Overwrites the world rotation every step, starting from the level's own rotation.
 */
#include "camera_fx/particle_system_point_up.h"

#include "core/level_settings.h"

REGISTER_COMPONENT(ParticleSystemPointUp);

void ParticleSystemPointUp::OnStep() {
    Object().SetRotation(LevelSettings::SPT()->Rotation() * Euler(-90, 0, 0));
}
