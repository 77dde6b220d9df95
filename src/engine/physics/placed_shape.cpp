#include "engine/physics/placed_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace {

constexpr double TOUCHING = 2e-4;
constexpr int MAX_ADVANCES = 24;

/// The box that a shape is grown from. It may be flat, a line or a point.
struct Core : btBoxShape {
    explicit Core(const PlacedShape& placed) : btBoxShape(ToBullet(placed.shape.halfExtents)) {
        setMargin(0);
    }
};

}  // namespace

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
