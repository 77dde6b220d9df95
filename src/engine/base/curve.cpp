/*
 * Interpolates between the two keys around a time, which relies on keys sorted by time: with (0,
 * 0) and (2, 10), time 0.5 gives 2.5.
 */
#include "engine/base/curve.h"

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::find_if(keys, [time](const Vec2& key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2& previous = *(next - 1);
    return Lerp(previous.y, next->y, InverseLerp(previous.x, next->x, time));
}
