#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Left-handed axes: x right, y up, z away from the camera. Angles are in degrees.
// Vectors start out as zero, quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// Unlike std::clamp, tolerates low > high.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

// The conversions to int saturate, and give 0 for a value that is not a number.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the bounds, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxDelta);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDelta);
/// Smooth repeatable noise in [0, 1].
float Noise(float x, float y);

inline float Length(const Vec2& v) {
    return glm::length(v);
}
inline float Length(const Vec3& v) {
    return glm::length(v);
}
inline float LengthSquared(const Vec3& v) {
    return glm::dot(v, v);
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
/// A zero vector stays zero.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);

/// Turns about z, then x, then y. A yaw (y) of 90 takes +z to +x.
Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAnglesOf(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Takes +z to `forward`; the identity for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Components in [0, 1], as they appear on the screen. Content writes "#rrggbb", "#rrggbbaa" or a list.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
}  // namespace Colors

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    void Encapsulate(const Vec3& point);
    void Encapsulate(const Bounds& other);
    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& other) const;
    /// The smallest box that holds this one after `transform`.
    Bounds Transformed(const Mat4& transform) const;
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};
