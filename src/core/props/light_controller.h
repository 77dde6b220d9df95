#pragma once

#include "engine/scene/component.h"

class Light;

/// Makes a light flicker: it wobbles about its place and cycles through colours.
class LightController : public Component {
public:
    std::vector<Color> colors;
    /// The phase of each colour, ascending from 0 to 1.
    std::vector<float> colorTimes;
    float CycleTime = 1;
    /// The largest offset on each axis.
    Vec3 jitter;
    /// Seconds from one offset to the next.
    float jitterStep = 0.1f;

    static void Describe(TypeInfo<LightController>& type);

    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

private:
    void Wobble();
    void CycleColors();

    Ref<Light> myLight;
    float phase = 0;
    float jitterTimer = 0;
    Vec3 originalPos;
    Vec3 targPos;
    Vec3 lastPos;
};
