/*
 * Blends scale, position and rotation, each only if its flag is set, between the pose found at
 * creation and a destination.
 */
#include "camera_fx/special_transform_tween.h"

void Special_TransformTween::Describe(TypeInfo<Special_TransformTween>& type) {
    type.Fields(MEMBER(scale), MEMBER(destScale), MEMBER(rotation), MEMBER(destEuler), MEMBER(position),
                MEMBER(destPos), MEMBER(time), MEMBER(Looping));
}
REGISTER_COMPONENT(Special_TransformTween);

void Special_TransformTween::OnCreate() {
    totalTime = time;
    initScale = Object().LocalScale();
    initRotation = Object().LocalRotation();
    initPos = Object().LocalPosition();
}

void Special_TransformTween::OnStep() {
    time -= Clock::STEP * dir;
    const float left = InverseLerp(0, totalTime, time);
    // The share left runs from 1 at the starting pose to 0 at the destination, so the direction
    // turns at 0 on the way out and at 1 on the way back.
    if (Looping && left == (dir > 0 ? 0 : 1)) dir = -dir;
    if (scale) Object().SetLocalScale(Lerp(destScale, initScale, left));
    if (position) Object().SetLocalPosition(Lerp(destPos, initPos, left));
    if (rotation) Object().SetLocalRotation(Slerp(Euler(destEuler), initRotation, left));
}
