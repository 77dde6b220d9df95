#pragma once

#include "engine/scene/component.h"

/// After `delay` seconds its model burns away over `time` more, and the object is destroyed.
class Special_Burnout : public Component {
public:
    float time = 3;
    float delay = 0.5f;

    static void Describe(TypeInfo<Special_Burnout>& type);

    void OnCreate() override;
    void OnStep() override;

private:
    void Show(float left);

    float timer = 0;
};
