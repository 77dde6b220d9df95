#pragma once

#include "engine/scene/component.h"

class Rigidbody;
struct ColliderState;

/// A shape that blocks bodies or, as a trigger, reports them. It belongs to the nearest Rigidbody at or
/// above its object; without one it is scenery, which may still be moved. Sizes follow the object's scale.
/// Of two colliders at least one needs a body for their contact to be reported.
class Collider : public Component {
public:
    ~Collider() override;
    static void Describe(TypeInfo<Collider>& type);

    bool IsTrigger() const { return Trigger; }
    void SetTrigger(bool trigger);
    Vec3 GetCenter() const { return Center; }
    void SetCenter(const Vec3& center);
    Ref<Rigidbody> AttachedBody() const;
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// The shape in world units: a box with these half extents, grown all round by `radius`.
    /// A sphere has no extents, a capsule has them along y only, a box has no radius.
    struct Shape {
        Vec3 halfExtents;
        float radius = 0;

        bool operator==(const Shape&) const = default;
    };
    virtual Shape WorldShape() const = 0;

protected:
    Collider();

private:
    friend class PhysicsWorld;

    bool Trigger = false;
    Vec3 Center;
    std::unique_ptr<ColliderState> state;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

    Vec3 GetSize() const { return Size; }
    void SetSize(const Vec3& size);
    Shape WorldShape() const override;

private:
    Vec3 Size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(TypeInfo<SphereCollider>& type);

    float GetRadius() const { return Radius; }
    void SetRadius(float radius);
    Shape WorldShape() const override;

private:
    float Radius = 0.5f;
};

/// Stands along the object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeInfo<CapsuleCollider>& type);

    float GetRadius() const { return Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return Height; }
    void SetHeight(float height);
    Shape WorldShape() const override;

private:
    float Radius = 0.5f;
    float Height = 2;
};

/// Two solid colliders touching.
struct Collision {
    Ref<Collider> other;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
};
