#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"

/// Drifts between random places and sizes near its own.
class JitterController : public Component {
public:
    /// The largest offset on each axis.
    Vec3 jitter;
    /// Seconds from one place to the next.
    float jitterStep = 0.1f;
    float scaleFluct = 0;

    static void Describe(TypeInfo<JitterController>& type);

    void OnStart() override;
    void OnStep() override;

private:
    float Offset() { return noise.Range(-1.f, 1.f); }

    // A local position, with the scale in w.
    Vec4 original;
    Vec4 last;
    Vec4 target;
    float jitterTimer = 0;
    RandomGenerator noise;
};
