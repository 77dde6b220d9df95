/*
 * Implements number, vector, rotation and box helpers, and settles edge cases that plain
 * arithmetic leaves open, such as zero lengths, NaN, overflow and rounding at the ends of a range.
 * The functions keep no state and build on one another: conversions to int go through
 * TruncateToInt, and directions through UnitOrZero.
 */
#include "engine/base/math.h"

#include <glm/gtc/noise.hpp>
#include <limits>

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class Vector>
Vector UnitOrZero(const Vector& v) {
    const float length = glm::length(v);
    return length > SHORTEST_DIRECTION ? v / length : Vector(0);
}

/// Rounding noise just below zero must read as 0 and not as almost 360.
float ToFullCircle(double radians) {
    constexpr float NOISE = 1e-3f;
    const float degrees = static_cast<float>(glm::degrees(radians));
    // -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -NOISE ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as a double, because a float cannot hold 2147483647 and would round it up to a value
    // whose cast overflows.
    return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float Repeat(float value, float length) {
    const float rest = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself, and a length of 0 gives NaN; both become 0.
    return rest >= 0 && rest < length ? rest : 0;
}

float PingPong(float value, float length) {
    // For 5 and a length of 3, Repeat(5, 6) is 5 and 3 - |5 - 3| is 1: the value is on its way
    // back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDelta) {
    return Distance(from, to) <= maxDelta ? to : from + Normalized(to - from) * maxDelta;
}

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

Vec2 Normalized(const Vec2& v) {
    return UnitOrZero(v);
}

Vec3 Normalized(const Vec3& v) {
    return UnitOrZero(v);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * DEG_TO_RAD, Normalized(axis));
}

Quat Euler(float x, float y, float z) {
    // The rightmost turn applies first: about Forward, then about Right, then about Up.
    // EulerAnglesOf takes a rotation apart in the same order.
    return AngleAxis(y, Axis::Up) * AngleAxis(x, Axis::Right) * AngleAxis(z, Axis::Forward);
}

Quat Euler(const Vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vec3 EulerAnglesOf(const Quat& rotation) {
    constexpr double STRAIGHT_UP = 0.9999999;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // m[2] is the turned forward axis, and its y is minus the sine of the pitch. Without the
    // clamp, rounding past 1 would make asin return NaN.
    const double sinPitch = Clamp(-m[2][1], -1, 1);
    const float pitch = ToFullCircle(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(sinPitch) > STRAIGHT_UP) return {pitch, ToFullCircle(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ToFullCircle(std::atan2(m[2][0], m[2][2])), ToFullCircle(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return Quat();
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or lies along z, so another axis stands in for it: Forward, unless z leans well
    // towards that one itself.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.5f ? Axis::Forward : Axis::Up));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

void Bounds::Encapsulate(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

bool Bounds::Contains(const Vec3& point) const {
    // A point is a box without size, so points on the faces count as inside.
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 oldSize = Size();
    Vec3 size;
    // Each column tells how far one old axis now reaches along x, y and z. Adding up the absolute
    // reaches encloses all eight corners: a cube of side 2 turned 45 degrees about y becomes about
    // 2.83 wide in x and z.
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(transform[axis])) * oldSize[axis];
    return Around(Vec3(transform * Vec4(Center(), 1)), size);
}
