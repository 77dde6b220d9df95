#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// 0 for a collider that the shape overlaps where it starts.
    float distance = 0;
};

/// The hits of one query, nearest first. Its storage is recycled, so asking allocates nothing.
class CastHits {
public:
    CastHits();
    CastHits(CastHits&&) = default;
    ~CastHits();

    auto begin() const { return hits.begin(); }
    auto end() const { return hits.end(); }
    size_t size() const { return hits.size(); }
    bool empty() const { return hits.empty(); }
    const CastHit& operator[](size_t index) const { return hits.at(index); }

private:
    friend class PhysicsWorld;

    std::vector<CastHit> hits;
};

/// Questions to the colliders, in world space. Every query reports all colliders on the layers of `mask`,
/// triggers and those overlapping at the start included, as they are at the moment of asking.
/// Directions need not be normalised.
namespace Physics {

CastHits Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask mask = ALL_LAYERS);
CastHits SphereCast(const Vec3& center, float radius, const Vec3& direction, float distance,
                    LayerMask mask = ALL_LAYERS);
CastHits BoxCast(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, const Vec3& direction,
                 float distance, LayerMask mask = ALL_LAYERS);
/// `a` and `b` are the centres of the two caps.
CastHits CapsuleCast(const Vec3& a, const Vec3& b, float radius, const Vec3& direction, float distance,
                     LayerMask mask = ALL_LAYERS);
/// The same colliders at the same distances, for a caller that needs no more: a capsule or sphere that the
/// probe plainly overlaps where it starts carries the probe's centre as its point and the way back as its
/// normal. In a crowd that is much quicker.
CastHits CapsuleProbe(const Vec3& a, const Vec3& b, float radius, const Vec3& direction, float distance,
                      LayerMask mask = ALL_LAYERS);

CastHits OverlapSphere(const Vec3& center, float radius, LayerMask mask = ALL_LAYERS);
CastHits OverlapCapsule(const Vec3& a, const Vec3& b, float radius, LayerMask mask = ALL_LAYERS);

}  // namespace Physics
