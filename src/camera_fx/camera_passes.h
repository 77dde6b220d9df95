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

/// Makes its camera draw nothing but figures, as flat shapes.
class SilhouetteCameraScript : public Component {
public:
    Material silhouetteShader{"silhouette"};

    static void Describe(TypeInfo<SilhouetteCameraScript>& type);

    void OnStart() override;
};
