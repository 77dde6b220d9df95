/*
 * Keeps an object's local pose and derives its world pose on demand. Setters change the local pose
 * and mark the tree below stale; the next read of a world value recomputes matrix and rotation
 * through the parents. World setters convert into the parent's space and then use the local
 * setters.
 */
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

void GameObject::SetLocalPosition(const Vec3& value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void GameObject::SetLocalRotation(const Quat& value) {
    if (value == localRotation) return;
    localRotation = glm::normalize(value);
    MarkMoved();
}

void GameObject::SetLocalScale(const Vec3& value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

void GameObject::SetPosition(const Vec3& value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void GameObject::SetRotation(const Quat& value) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Quat GameObject::Rotation() const {
    if (worldStale) UpdateWorldPose();
    return worldRotation;
}

Vec3 GameObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Vec3 GameObject::InverseTransformPoint(const Vec3& world) const {
    const glm::mat3 axes(WorldMatrix());
    // An object scaled to nothing has no inside.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void GameObject::MarkMoved() {
    // Everything below a stale object is stale too, and has been told.
    if (std::exchange(worldStale, true)) return;
    if (watchedForMoves) {
        for (Component* component : components) component->OnMoved();
    }
    for (GameObject* child : children) child->MarkMoved();
}

void GameObject::UpdateWorldPose() const {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns equals rotation times scale, so scale acts first, along the object's own
    // axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    // Reads the parent's `worldRotation` directly, which is fresh because `WorldMatrix()` one line
    // above has just updated it. Swapping the two lines could use a stale rotation.
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    worldStale = false;
}
