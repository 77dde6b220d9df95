#include "engine/physics/placed_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace {

constexpr double TOUCHING = 2e-4;
constexpr int MAX_ADVANCES = 24;
// Far more than the error of Bullet's distances, far less than any overlap that matters.
constexpr float SURE_OVERLAP = 1e-3f;

/// The box that a shape is grown from. It may be flat, a line or a point.
struct Core : btBoxShape {
    explicit Core(const PlacedShape& placed) : btBoxShape(ToBullet(placed.shape.halfExtents)) {
        setMargin(0);
    }
};

struct Segment {
    Vec3 start;
    Vec3 end;
};

/// The line that a capsule or sphere is grown from; none for a box.
std::optional<Segment> CoreLine(const PlacedShape& placed) {
    const Vec3 half = placed.shape.halfExtents;
    if (placed.shape.radius <= 0 || (half.x != 0) + (half.y != 0) + (half.z != 0) > 1) return std::nullopt;
    const Vec3 reach = placed.rotation * half;
    return Segment{placed.center - reach, placed.center + reach};
}

/// The nearest approach of two segments, either of which may be a point.
float Gap(const Segment& p, const Segment& q) {
    constexpr float POINT = 1e-12f;
    const Vec3 d1 = p.end - p.start;
    const Vec3 d2 = q.end - q.start;
    const Vec3 r = p.start - q.start;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0;
    float t = 0;
    if (a <= POINT) {
        t = e <= POINT ? 0 : Clamp01(f / e);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= POINT) {
            s = Clamp01(-c / a);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > POINT ? Clamp01((b * f - c * e) / denominator) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return glm::distance(p.start + d1 * s, q.start + d2 * t);
}

}  // namespace

// However `moving` is swept, its line stays within `distance` of where it starts.
Meeting SurelyMeets(const PlacedShape& moving, float distance, const PlacedShape& obstacle) {
    const std::optional<Segment> first = CoreLine(moving);
    const std::optional<Segment> second = first ? CoreLine(obstacle) : std::nullopt;
    if (!second) return Meeting::Unsure;
    const float clearance = Gap(*first, *second) - moving.shape.radius - obstacle.shape.radius;
    if (clearance < -SURE_OVERLAP) return Meeting::Overlapping;
    return clearance > distance + SURE_OVERLAP ? Meeting::Apart : Meeting::Unsure;
}

Bounds PlacedShape::WorldBounds() const {
    const Bounds core = Bounds{-shape.halfExtents, shape.halfExtents}.Transformed(glm::mat4_cast(rotation));
    const Vec3 reach = core.max + shape.radius;
    return {center - reach, center + reach};
}

// Between convex shapes it is always safe to advance until the plane that separates them is reached.
std::optional<ShapeContact> Sweep(const PlacedShape& moving, const Vec3& direction, float distance,
                                  const PlacedShape& obstacle) {
    const Core movingCore(moving);
    const Core obstacleCore(obstacle);
    const btTransform obstaclePose = ToBullet(obstacle.center, obstacle.rotation);
    btTransform pose = ToBullet(moving.center, moving.rotation);
    ShapeContact contact{0, moving.center, -direction};

    for (int advance = 0; advance < MAX_ADVANCES; ++advance) {
        btGjkEpaSolver2::sResults nearest;
        const bool apart = btGjkEpaSolver2::Distance(&movingCore, pose, &obstacleCore, obstaclePose,
                                                     btVector3(0, 1, 0), nearest);
        if (!apart || nearest.distance < TOUCHING) return contact;

        const btVector3 normal = (nearest.witnesses[0] - nearest.witnesses[1]).normalized();
        contact.normal = FromBullet(normal);
        contact.point = FromBullet(nearest.witnesses[1] + normal * obstacle.shape.radius);
        const double gap = nearest.distance - moving.shape.radius - obstacle.shape.radius;
        if (gap < TOUCHING) return contact;

        const double approach = -normal.dot(ToBullet(direction));
        if (approach <= 0 || contact.distance + gap / approach > distance) return std::nullopt;
        contact.distance += static_cast<float>(gap / approach);
        pose.getOrigin() += ToBullet(direction) * (gap / approach);
    }
    return contact;
}
