/*
 * Phrases each query as a placed shape swept by PhysicsWorld::Cast. A ray is a sphere of radius 0,
 * and an overlap is a sweep of distance 0 without a direction. Result lists take their storage
 * from a shared pool and return it when destroyed; the pool has no lock, so queries must stay on
 * one thread.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace {

std::vector<std::vector<CastHit>> spareStorage;

}  // namespace

CastHits::CastHits() {
    if (spareStorage.empty()) return;
    hits = std::move(spareStorage.back());
    spareStorage.pop_back();
}

CastHits::~CastHits() {
    hits.clear();
    // A list that was moved from has no storage left and adds nothing to the pool.
    if (hits.capacity() > 0) spareStorage.push_back(std::move(hits));
}

CastHits Physics::Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask mask) {
    return SphereCast(origin, 0, direction, distance, mask);
}

CastHits Physics::SphereCast(const Vec3& center, float radius, const Vec3& direction, float distance,
                             LayerMask mask) {
    return PhysicsWorld::Get().Cast({{{}, radius}, center, {}}, direction, distance, mask);
}

CastHits Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                          const Vec3& direction, float distance, LayerMask mask) {
    return PhysicsWorld::Get().Cast({{glm::abs(halfExtents), 0}, center, rotation}, direction, distance,
                                    mask);
}

namespace {

// The core line lies along z, the axis that LookRotation turns towards b. From (0, 0, 0) to (0, 2,
// 0) the half extents are (0, 0, 1) and the centre is (0, 1, 0).
PlacedShape Capsule(const Vec3& a, const Vec3& b, float radius) {
    return {{{0, 0, Distance(a, b) / 2}, radius}, (a + b) / 2.f, LookRotation(b - a)};
}

}  // namespace

CastHits Physics::CapsuleCast(const Vec3& a, const Vec3& b, float radius, const Vec3& direction,
                              float distance, LayerMask mask) {
    return PhysicsWorld::Get().Cast(Capsule(a, b, radius), direction, distance, mask);
}

CastHits Physics::CapsuleProbe(const Vec3& a, const Vec3& b, float radius, const Vec3& direction,
                               float distance, LayerMask mask) {
    return PhysicsWorld::Get().Cast(Capsule(a, b, radius), direction, distance, mask, false);
}

CastHits Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
    return SphereCast(center, radius, {}, 0, mask);
}

CastHits Physics::OverlapCapsule(const Vec3& a, const Vec3& b, float radius, LayerMask mask) {
    return CapsuleCast(a, b, radius, {}, 0, mask);
}
