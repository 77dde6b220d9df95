#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Passes its camera's picture through one material.
class CutsceneCamera : public Component {
public:
    Material PostProcessMat{"cutscene"};

    static void Describe(TypeInfo<CutsceneCamera>& type);

    void OnCreate() override;
};
