#pragma once

#include "engine/scene/component.h"

class Projector;

/// Runs a projector's "_Params" from `maxVal` down to `minVal`, once: a spreading pool.
class DynamicDecalScript : public Component {
public:
    float Timer = 2;
    float minVal = 0.001f;
    float maxVal = 0.5f;

    static void Describe(TypeInfo<DynamicDecalScript>& type);

    void OnStart() override;
    void OnStep() override;

private:
    void Show();

    Ref<Projector> myProj;
    float maxtime = 0;
};
