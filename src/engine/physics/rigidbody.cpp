/*
 * Enters the body into the physics world while it is enabled and takes it out again when disabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

// Defined here because the header only declares BodyState, and unique_ptr needs the whole type to
// delete it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(TypeInfo<Rigidbody>& type) {
    type.Fields(MEMBER(Mass), MEMBER(Drag), MEMBER(AngularDrag), MEMBER(Friction), MEMBER(Bounce),
                MEMBER(LockRotation), MEMBER(IsKinematic));
}
REGISTER_COMPONENT(Rigidbody);

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}
