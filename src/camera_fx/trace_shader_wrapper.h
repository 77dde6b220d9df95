#pragma once

#include "engine/scene/component.h"

/// Scrolls a material for ever, through the z of its "_Params".
class TraceShaderWrapper : public Component {
public:
    float speed = 3;

    static void Describe(TypeInfo<TraceShaderWrapper>& type);

    void OnStep() override;

private:
    float timer = 0;
};
