#pragma once

#include "camera_fx/global_vars.h"
#include "engine/base/math.h"

class Camera;

/// Puts things on the picture's pixel grid, so that they do not shimmer. Depth is never snapped.
namespace PixelSnap {

/// Makes this camera's pixels the grid.
void UseGridOf(const Camera& camera);

/// Halves go to the even pixel.
inline float Nearest(float value) {
    return Round(value / GlobalVars::RoundingStep) * GlobalVars::RoundingStep;
}
inline float Floor(float value) {
    return std::floor(value / GlobalVars::RoundingStep) * GlobalVars::RoundingStep;
}
inline Vec3 Nearest(const Vec3& point) {
    return {Nearest(point.x), Nearest(point.y), point.z};
}
inline Vec3 Floor(const Vec3& point) {
    return {Floor(point.x), Floor(point.y), point.z};
}

}  // namespace PixelSnap
