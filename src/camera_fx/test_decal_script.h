#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Projector;

/// A projected mark that dries, and is removed once the camera has left it behind.
class TestDecalScript : public Component {
public:
    /// In place of the projector's own.
    Material mat;
    Color col;
    /// The shader's "_Params"; x is replaced by the fade.
    Vec4 Params;
    /// Seconds left of the fade, from `maxVal` to `minVal`.
    float Timer = 10;
    float minVal = 0.1f;
    float maxVal = 1;
    bool DeleteWhenFarFromCamera = true;

    static void Describe(TypeInfo<TestDecalScript>& type);

    void UpdateParams();
    void OnBecameInvisible();

    void OnStart() override;
    void OnStep() override;

private:
    Ref<Projector> myProj;
    float maxtime = 0;
};
