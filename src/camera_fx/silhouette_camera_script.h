#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Makes its camera draw nothing but figures, as flat shapes.
class SilhouetteCameraScript : public Component {
public:
    Material silhouetteShader{"silhouette"};

    static void Describe(TypeInfo<SilhouetteCameraScript>& type);

    void OnStart() override;
};
