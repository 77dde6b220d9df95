#pragma once

#include "engine/scene/component.h"

class Light;

/// A short magic blast that only hurts players: for one step, or as a growing sphere or a sweeping box,
/// both of which can be jumped over.
class ZuzodiAttackScript : public Component {
public:
    float lifetime = 0.5f;
    /// How far its light rises.
    float lightTravel = 2;
    int virtualWeaponID = 0;
    int virtualAttackID = 0;

    bool DoCollision = false;
    /// The lifetime left at the one step of collision.
    float collisionTime = -1;

    bool DoColliderSphereRadiusChange = false;
    float initialRadius = 0;
    float finalRadius = 1;

    /// The box is a descendant's, and moves along local x.
    bool DoMovingBox = false;
    float lastX = 1;

    bool PreserveOriginalScale = false;
    float scale = 1;

    static void Describe(TypeInfo<ZuzodiAttackScript>& type);
    void OnCreate() override;
    void OnStep() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    bool Spreads() const { return DoColliderSphereRadiusChange || DoMovingBox; }
    /// `left` runs from 1 to 0.
    void ShapeVolume(float left);

    Ref<Collider> volume;
    Ref<Light> myLight;
    float maxTime = 0;
    float origIntensity = 0;
    Vec3 origPos;
    float initialX = 0;
    bool boxColliderActivated = false;
    bool firstTick = true;
};
