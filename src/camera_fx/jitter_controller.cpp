/*
 * Blends position and scale from one random pose to the next, picking a new one each jitterStep.
 */
#include "camera_fx/jitter_controller.h"

#include "camera_fx/progress.h"

void JitterController::Describe(TypeInfo<JitterController>& type) {
    type.Fields(MEMBER(jitter), MEMBER(jitterStep), MEMBER(scaleFluct));
}
REGISTER_COMPONENT(JitterController);

void JitterController::OnStart() {
    // Last and target start equal, so the object rests until the first new pose is picked.
    original = last = target = Vec4(Object().LocalPosition(), Object().LocalScale().x);
    noise = RandomGenerator(Id().slot);
}

void JitterController::OnStep() {
    jitterTimer += Clock::STEP;
    if (jitterTimer > jitterStep) {
        // Keeps the remainder, so that the rhythm does not drift.
        jitterTimer -= jitterStep;
        last = target;
        // Offsets are taken from the original pose, so they cannot add up.
        target = original + Vec4{Offset(), Offset(), Offset(), Offset()} * Vec4(jitter, scaleFluct);
    }
    const Vec4 pose = Lerp(last, target, Progress(jitterTimer, jitterStep));
    Object().SetLocalPosition(Vec3(pose));
    Object().SetLocalScale(Vec3(pose.w));
}
