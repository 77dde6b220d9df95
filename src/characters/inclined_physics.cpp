/*
 * Moves a rigid body in the level's tilted frame. Each step either follows a tween or applies the
 * collected forces with gravity and then writes the commanded x and z velocity. SetVelocityX,
 * SetVelocityZ and AddForce only store values for that step, while SetVelocityY and ZeroVelocity
 * act on the body at once. After that, OnLateFrame places the snappable children from the body's
 * position.
 */
#include "characters/inclined_physics.h"

#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr float GRAVITY = 10;
/// Units per second that a push loses every second.
constexpr float PUSH_DECAY = 7.5f;

Vec3 ToLevel(const Vec3& direction) {
    return LevelSettings::SPT()->InverseTransformDirection(direction);
}

}  // namespace

void InclinedPhysics::Describe(TypeInfo<InclinedPhysics>& type) {
    type.Fields(MEMBER(velocityMultiplier), MEMBER(PurePhysics), MEMBER(Disable), MEMBER(LevitateEffect),
                MEMBER(LevitateCycle), MEMBER(LevitateYRange), MEMBER(LevitateTimer));
}
REGISTER_COMPONENT(InclinedPhysics);

void InclinedPhysics::Validate() const {
    if (!GetComponent<Rigidbody>()) Complain("InclinedPhysics needs a Rigidbody");
}

void InclinedPhysics::OnCreate() {
    rigidBody = GetComponent<Rigidbody>();
    capsCollider = GetComponent<CapsuleCollider>();
    myCC = GetComponent<CharController>();
}

void InclinedPhysics::OnStart() {
    for (GameObject* child : Object().ChildView()) {
        if (child->tag != "Snappable") continue;
        lSnappableChildren.push_back(child);
        lSnappableOffsets.push_back(child->Position() - Object().Position());
    }
    velocityX = velocityZ = 0;
}

void InclinedPhysics::OnStep() {
    if (LevitateEffect) {
        LevitateTimer += Clock::STEP;
        // A triangle wave between LevitateYRange and 0. With a range of 0.5 and a cycle of 4 it is
        // 0.5 at second 0, 0.25 at 1, 0 at 2 and 0.5 again at 4.
        finalLevitateOffset = LevitateYRange * std::abs(2 * Repeat(LevitateTimer / LevitateCycle, 1) - 1);
    }
    rigidBody->IsKinematic = Disable;
    // A tween replaces forces and velocity. If its target is gone, the body returns to ordinary
    // motion.
    if (isTweening && tweenTargetTransform) return FollowTween();

    ApplyForces();
    if (!PurePhysics) ApplyVelocity();
}

void InclinedPhysics::FollowTween() {
    tweenTimeCurrent += Clock::STEP;
    const float halfHeight = capsCollider ? capsCollider->GetHeight() / 2 : 0;
    const Vec3 end =
        tweenTargetTransform->Position() + LevelToWorld(halfHeight * Axis::Up + tweenAttachOffset);
    // Past the end the body stays on the target, wherever that moves, until DetachTween. The
    // comparison also keeps a total time of 0 from being divided by.
    Object().SetPosition(
        tweenTimeCurrent < tweenTimeMax ? Lerp(tweenStart, end, tweenTimeCurrent / tweenTimeMax) : end);
}

void InclinedPhysics::ApplyForces() {
    // Gravity is the one weight subtracted here, so a y of 1 just balances it. Both sums are
    // emptied before the Disable test, so pushes given to a frozen body do not pile up.
    const Vec3 force = std::exchange(addedForce, Vec3(0)) - Axis::Up;
    const Vec3 torque = std::exchange(addedTorque, Vec3(0));
    if (Disable) return;
    rigidBody->AddForce(LevelToWorld(force) * GRAVITY * rigidBody->Mass);
    if (torque != Vec3(0)) rigidBody->AddRelativeTorque(torque);
}

void InclinedPhysics::ApplyVelocity() {
    // The vertical part is read back from the body; otherwise falls and jumps would be lost each
    // step. An impulse of 1.5 dies away in 0.2 seconds.
    rigidBody->velocity = LevelToWorld({velocityX + impulseX, GetVelocityY(), velocityZ});
    impulseX = MoveTowards(impulseX, 0, PUSH_DECAY * Clock::STEP);
}

void InclinedPhysics::OnLateFrame() {
    Vec3 base = Object().Position();
    if (LevitateEffect) base += LevelToWorld(finalLevitateOffset * Axis::Up);
    // Snapped once for all children, so their distances from each other stay the same. Offsets are
    // matched by index, and at() throws if the child list has grown alone.
    base = PixelSnap::Nearest(base);
    for (size_t i = 0; i < lSnappableChildren.size(); ++i) {
        if (lSnappableChildren[i]) lSnappableChildren[i]->SetPosition(base + lSnappableOffsets.at(i));
    }
}

float InclinedPhysics::Multiplier() const {
    return myCC ? myCC->GetVelocityMultiplier() : velocityMultiplier;
}

void InclinedPhysics::SetVelocityXZ(float x, float z) {
    SetVelocityX(x);
    SetVelocityZ(z);
}

float InclinedPhysics::GetVelocityX() const {
    // Undoes the factor applied by SetVelocityX: at 0.5, a command of 4 is stored as 2 and read as
    // 4. A factor of 0 gives 0 instead of a division by zero.
    return Multiplier() != 0 ? velocityX / Multiplier() : 0;
}

float InclinedPhysics::GetVelocityZ() const {
    return Multiplier() != 0 ? velocityZ / Multiplier() : 0;
}

void InclinedPhysics::SetVelocityY(float y) {
    rigidBody->velocity = LevelToWorld(y * Axis::Up);
}

float InclinedPhysics::GetVelocityY() const {
    return ToLevel(rigidBody->velocity).y;
}

void InclinedPhysics::ZeroVelocityY() {
    rigidBody->velocity -= LevelToWorld(GetVelocityY() * Axis::Up);
}

void InclinedPhysics::ZeroVelocity() {
    // The commanded x and z survive this and return with the next ApplyVelocity; Halt clears them
    // too.
    rigidBody->velocity = {};
}

void InclinedPhysics::Halt() {
    ZeroVelocity();
    velocityX = velocityZ = impulseX = 0;
}

void InclinedPhysics::AttachWithTween(Ref<GameObject> target, float totalTime, const Vec3& startAttachOffset,
                                      const Vec3& endAttachOffset, float timeOffset) {
    // The start is fixed now, whereas the end is worked out anew each step from the target's
    // position.
    tweenStart = Object().Position() + LevelToWorld(startAttachOffset);
    tweenTimeMax = totalTime;
    tweenTimeCurrent = timeOffset;
    tweenAttachOffset = endAttachOffset;
    tweenTargetTransform = target;
    isTweening = true;
}

void InclinedPhysics::ForceDisableGravity() {
    Disable = true;
    ZeroVelocity();
    impulseX = 0;
}
