/*
 * Keeps colliders in step with PhysicsWorld: enabling adds one, disabling removes it, and a move
 * or a changed field marks it stale. The WorldShape methods work out sizes from the fields and the
 * object's world scale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace {

template <class T>
void Change(Collider& collider, T& field, const T& value) {
    // exchange stores the new value and returns the old, so setting a field to what it already
    // holds marks nothing.
    if (std::exchange(field, value) != value) PhysicsWorld::MarkStale(collider);
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(TypeInfo<Collider>& type) {
    type.Fields(MEMBER(Trigger), MEMBER(Center));
}

void Collider::SetTrigger(bool trigger) {
    Change(*this, Trigger, trigger);
}

void Collider::SetCenter(const Vec3& center) {
    Change(*this, Center, center);
}

// Searches the object itself and then its parents, so the nearest running body wins; empty if
// there is none.
Ref<Rigidbody> Collider::AttachedBody() const {
    for (const GameObject* object = &Object(); object; object = object->Parent().Get()) {
        for (Component* component : object->Components()) {
            // The type must match exactly, so a class derived from Rigidbody is passed over.
            if (&typeid(*component) == &typeid(Rigidbody) && component->IsRunning()) {
                return static_cast<Rigidbody*>(component);
            }
        }
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    return PhysicsWorld::Place(*this).WorldBounds();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    PhysicsWorld::MarkStale(*this);
}

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) {
    type.Inherits<Collider>();
    type.Fields(MEMBER(Size));
}
REGISTER_COMPONENT(BoxCollider);

void BoxCollider::SetSize(const Vec3& size) {
    Change(*this, Size, size);
}

Collider::Shape BoxCollider::WorldShape() const {
    // abs keeps the half extents positive under mirroring: size 2 at scale -3 gives 3.
    return {glm::abs(Size * Object().WorldScale()) / 2.f, 0};
}

void SphereCollider::Describe(TypeInfo<SphereCollider>& type) {
    type.Inherits<Collider>();
    type.Fields(MEMBER(Radius));
}
REGISTER_COMPONENT(SphereCollider);

void SphereCollider::SetRadius(float radius) {
    Change(*this, Radius, radius);
}

Collider::Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // A sphere stays round, so the largest scale counts: radius 0.5 at scale (1, 2, 1) becomes 1.
    return {{}, std::abs(Radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& type) {
    type.Inherits<Collider>();
    type.Fields(MEMBER(Radius), MEMBER(Height));
}
REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetRadius(float radius) {
    Change(*this, Radius, radius);
}

void CapsuleCollider::SetHeight(float height) {
    Change(*this, Height, height);
}

Collider::Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float radius = std::abs(Radius) * std::max(scale.x, scale.z);
    // Half the straight part, without the round ends: height 2 and radius 0.5 leave 0.5. Height
    // 0.6 would give -0.2, so it stops at 0 and only a sphere remains.
    return {{0, std::max(Height * scale.y / 2 - radius, 0.f), 0}, radius};
}
