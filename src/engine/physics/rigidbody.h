#pragma once

#include "engine/scene/component.h"

struct BodyState;

/// Lets physics move its object. There is no gravity but what the game adds as a force, and bodies never
/// sleep. Writing the object's transform teleports the body. Vectors are in world space.
class Rigidbody : public Component {
public:
    float Mass = 1;
    /// Per second.
    float Drag = 0;
    float AngularDrag = 0.05f;
    float Friction = 0;
    float Bounce = 0;
    bool LockRotation = false;
    /// Moved only through its transform.
    bool IsKinematic = false;

    Vec3 velocity;
    /// Radians per second.
    Vec3 angularVelocity;

    Rigidbody();
    ~Rigidbody() override;
    static void Describe(TypeInfo<Rigidbody>& type);

    /// Acts during the next step only: the velocity changes by force / Mass × Clock::STEP.
    void AddForce(const Vec3& added) { force += added; }
    void AddTorque(const Vec3& added) { torque += added; }
    /// About the object's own axes.
    void AddRelativeTorque(const Vec3& added) { torque += Object().TransformDirection(added); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Vec3 force;
    Vec3 torque;
    std::unique_ptr<BodyState> state;
};
