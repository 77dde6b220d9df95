/*
 * Rolls a sprite to random angles about its local z and can hold its world yaw at zero.
 */
#include "camera_fx/special_sprite_rotator.h"

void Special_SpriteRotator::Describe(TypeInfo<Special_SpriteRotator>& type) {
    type.Fields(MEMBER(UpdateRate), MEMBER(rotateTowardsCamera));
}
REGISTER_COMPONENT(Special_SpriteRotator);

void Special_SpriteRotator::OnStart() {
    // Seeding from the slot lets sprites with different slots roll differently.
    noise = RandomGenerator(Id().slot);
}

void Special_SpriteRotator::OnFrame() {
    timer += Clock::Delta();
    if (timer > UpdateRate) {
        // Subtracting keeps the remainder, so the average rate holds when frames do not line up
        // with UpdateRate.
        timer -= UpdateRate;
        const Vec3 angles = Object().LocalEulerAngles();
        Object().SetLocalEulerAngles({angles.x, angles.y, noise.Range(0.f, 360.f)});
    }
    if (rotateTowardsCamera) {
        const Vec3 angles = Object().EulerAngles();
        Object().SetEulerAngles({angles.x, 0, angles.z});
    }
}
