/*
 * In each step, compares the enemy's x with the camera's and takes it out of the level beyond 11
 * units on either side.
 */
#include "ai/special_die_if_offscreen.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"

REGISTER_COMPONENT(Special_DieIfOffscreen);

void Special_DieIfOffscreen::OnStep() {
    constexpr float OUT_OF_VIEW = 11;
    if (std::abs(Object().Position().x - CameraX()) <= OUT_OF_VIEW) return;
    LevelSettings::UnregisterSpawnedCharacter(GetComponent<CharController>());
    World::Destroy(&Object());
}
