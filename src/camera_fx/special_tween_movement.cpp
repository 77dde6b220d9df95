/*
 * Moves the object out by an offset and back, working each place out from the stored start so that
 * errors do not add up.
 */
#include "camera_fx/special_tween_movement.h"

#include "camera_fx/progress.h"

void SpecialTweenMovement::Describe(TypeInfo<SpecialTweenMovement>& type) {
    type.Fields(MEMBER(moveInWorldSpace), MEMBER(cycleTime), MEMBER(pos), MEMBER(FluctiationPos));
}
REGISTER_COMPONENT(SpecialTweenMovement);

void SpecialTweenMovement::OnStart() {
    initialPos = moveInWorldSpace ? Object().Position() : Object().LocalPosition();
}

void SpecialTweenMovement::OnStep() {
    timer += Clock::STEP;
    if (timer > cycleTime) timer -= cycleTime;
    if (!pos) return;
    // A triangle wave: a quarter through the cycle it gives 1 - |0.5 - 1| = 0.5, halfway 1, and at
    // three quarters 0.5 again.
    const Vec3 place = initialPos + FluctiationPos * (1 - std::abs(2 * Progress(timer, cycleTime) - 1));
    if (moveInWorldSpace)
        Object().SetPosition(place);
    else
        Object().SetLocalPosition(place);
}
