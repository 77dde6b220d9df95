#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

// Bullet runs in double precision here: in single precision a capsule jitters on a floor hundreds of
// units long.

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

inline Quat FromBullet(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}
