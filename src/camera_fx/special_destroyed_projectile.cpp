/*
 * Notes the local pose at start and blends away from it as the timer runs, so each step is
 * computed afresh from the first pose.
 */
#include "camera_fx/special_destroyed_projectile.h"

#include "camera_fx/progress.h"

void Special_DestroyedProjectile::Describe(TypeInfo<Special_DestroyedProjectile>& type) {
    type.Fields(MEMBER(targRotation), MEMBER(targPosition), MEMBER(lifetime));
}
REGISTER_COMPONENT(Special_DestroyedProjectile);

void Special_DestroyedProjectile::OnStart() {
    initPosition = Object().LocalPosition();
    initRotation = Object().LocalEulerAngles();
}

void Special_DestroyedProjectile::OnStep() {
    timer += Clock::STEP;
    const float age = Progress(timer, lifetime);
    // targPosition is an offset while targRotation is an end value. A quarter through, an offset
    // of 4 has moved it by 1, and a turn from 0 to 720 stands at 180.
    Object().SetLocalPosition(initPosition + targPosition * age);
    Object().SetLocalEulerAngles(Lerp(initRotation, targRotation, age));
    if (timer > lifetime) World::Destroy(&Object());
}
