#pragma once

#include "engine/scene/component.h"

/// Shows on the Text beside it how many frames a second of game time has.
class FPSMeter : public Component {
public:
    static void Describe(TypeInfo<FPSMeter>&) {}
    void OnFrame() override;

private:
    float timeElapsed = 0;
    int frameCount = 0;
};
