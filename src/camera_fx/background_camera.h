#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// The camera of a background scene. It travels from startPos to endPos as the level's camera crosses its
/// bounds, and shifts the parallax layers.
class BackgroundCamera : public Component {
public:
    Vec3 startPos;
    Vec3 endPos;
    Material pfxFog{"fog"};
    std::vector<Ref<GameObject>> layers;
    /// For each layer: 0 stays with the camera, as if infinitely far; 1 passes at the camera's full speed.
    std::vector<float> layerParams;
    /// Snaps the camera before the layers are placed from it.
    bool RoundupFirst = false;

    static void Describe(TypeInfo<BackgroundCamera>& type);

    void OnStart() override;
    void OnLateFrame() override;
    void Validate() const override;
};
