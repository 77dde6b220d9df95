/*
 * Moves an object along x, keeping the exact position in `accumPos` and writing out only its
 * rounded value.
 */
#include "core/objects/script_island_flythrough.h"

#include "camera_fx/pixel_snap.h"

void Script_IslandFlythrough::Describe(TypeInfo<Script_IslandFlythrough>& type) {
    type.Fields(MEMBER(speedX), MEMBER(maxPos));
}
REGISTER_COMPONENT(Script_IslandFlythrough);

void Script_IslandFlythrough::OnCreate() {
    accumPos = Object().Position().x;
}

void Script_IslandFlythrough::OnStep() {
    // `maxPos` acts as a floor: a negative speed runs down to it and stops.
    accumPos = std::max(accumPos + Clock::STEP * speedX, maxPos);
    const Vec3 position = Object().Position();
    Object().SetPosition({PixelSnap::Nearest(accumPos), position.y, position.z});
}
