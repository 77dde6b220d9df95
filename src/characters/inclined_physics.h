#pragma once

#include "engine/scene/component.h"

class CapsuleCollider;
class CharController;
class Rigidbody;

/// Moves a fighter or a prop in the level root's tilted frame, in which all its vectors are given, and keeps
/// its "Snappable" children on the pixel grid. Horizontal motion is commanded; vertical motion is left to
/// physics.
class InclinedPhysics : public Component {
public:
    /// For a body that is not a character.
    float velocityMultiplier = 1;
    /// Leaves horizontal motion to physics too.
    bool PurePhysics = false;
    /// Freezes the body.
    bool Disable = false;
    /// Bobs the model, not the body.
    bool LevitateEffect = false;
    float LevitateCycle = 4;
    float LevitateYRange = 0.5f;
    float LevitateTimer = 0;

    /// A push along x that dies away.
    float impulseX = 0;
    Ref<Rigidbody> rigidBody;
    std::vector<Ref<GameObject>> lSnappableChildren;

    static void Describe(TypeInfo<InclinedPhysics>& type);

    /// For one step, in multiples of the body's weight.
    void AddForce(const Vec3& force) { addedForce += force; }
    /// For one step, about the body's own axes.
    void AddTorque(const Vec3& torque) { addedTorque += torque; }
    /// A positive y means that a jump is starting.
    Vec3 GetAddedForce() const { return addedForce; }
    void SetVelocityX(float x) { velocityX = Multiplier() * x; }
    void SetVelocityZ(float z) { velocityZ = Multiplier() * z; }
    void SetVelocityXZ(float x, float z);
    float GetVelocityX() const;
    float GetVelocityZ() const;
    /// Replaces the whole velocity.
    void SetVelocityY(float y);
    float GetVelocityY() const;
    void ZeroVelocityY();
    void ZeroVelocity();
    void AddImpulseX(float x) { impulseX += x; }
    void ZeroImpulseX() { impulseX = 0; }
    /// Forgets all motion, as after being put somewhere else.
    void Halt();
    /// Pulls the body's feet onto `target` and keeps them there. `timeOffset` starts it part of the way.
    void AttachWithTween(Ref<GameObject> target, float totalTime, const Vec3& startAttachOffset = {},
                         const Vec3& endAttachOffset = {}, float timeOffset = 0);
    void DetachTween() { isTweening = false; }
    void ForceDisableGravity();
    void EnableGravity() { Disable = false; }

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;
    void Validate() const override;

private:
    float Multiplier() const;
    void FollowTween();
    void ApplyForces();
    void ApplyVelocity();

    Ref<CapsuleCollider> capsCollider;
    Ref<CharController> myCC;
    std::vector<Vec3> lSnappableOffsets;
    Vec3 addedForce;
    Vec3 addedTorque;
    float velocityX = 0;
    float velocityZ = 0;
    float finalLevitateOffset = 0;
    bool isTweening = false;
    Vec3 tweenStart;
    float tweenTimeMax = 0;
    float tweenTimeCurrent = 0;
    Vec3 tweenAttachOffset;
    Ref<GameObject> tweenTargetTransform;
};
