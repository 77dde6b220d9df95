#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/contact_reporter.h"
#include "engine/physics/physics.h"
#include "engine/physics/placed_shape.h"
#include "engine/physics/rigidbody.h"

/// What physics keeps for an enabled collider.
struct ColliderState {
    /// Grows with every enabling, so a collider that comes back is a stranger to its old contacts.
    int serial = 0;
    bool stale = false;
    PlacedShape placed;
    std::unique_ptr<btCollisionShape> shape;
    /// A solid collider is either scenery or a part of a moving body, in that body's space.
    std::unique_ptr<btCollisionObject> scenery;
    Ref<Rigidbody> partOf;
    btTransform partPose = btTransform::getIdentity();
};

/// What physics keeps for an enabled body.
struct BodyState {
    bool kinematic = false;
    bool stale = true;
    std::vector<Ref<Collider>> parts;
    std::unique_ptr<btCompoundShape> shape;
    /// Absent while kinematic.
    std::unique_ptr<btRigidBody> body;
};

/// Keeps Bullet in line with the components. Bullet moves the solid bodies; triggers and queries are
/// answered from a flat list of bounds, which for a few hundred colliders beats a tree.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static void Discard();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    static void MarkStale(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void Step();
    /// Without `wantsPoints`, plain overlaps at the start are told without a point or normal of their own.
    CastHits Cast(const PlacedShape& shape, const Vec3& direction, float distance, LayerMask mask,
                  bool wantsPoints = true);
    static PlacedShape Place(const Collider& collider);

private:
    struct Entry {
        Bounds bounds;
        LayerMask layer = 0;
        LayerMask meets = 0;
        bool trigger = false;
        Ref<Rigidbody> body;
        Ref<Collider> collider;
    };

    PhysicsWorld();

    void Sync();
    void Sync(Entry& entry);
    void Withdraw(ColliderState& state);
    void Withdraw(BodyState& state);
    void Assemble(Rigidbody& body);
    void MarkPartsStale(const Rigidbody& body);
    void Push(Rigidbody& body);
    void Pull(Rigidbody& body);
    void FindTriggerContacts();
    void FindCollisions();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    /// In order of serial.
    std::vector<Entry> entries;
    std::vector<Ref<Collider>> staleColliders;
    std::vector<Ref<Rigidbody>> bodies;
    int lastSerial = 0;
    ContactReporter contacts;
};
