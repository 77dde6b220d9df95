#pragma once

#include "engine/scene/component.h"

class Light;
class Renderer;

/// A crystal that flashes for a second when it is struck.
class HittableCrystalScript : public Component {
public:
    Ref<Renderer> crystalMesh;
    Ref<Light> pointLight;
    float intensitySpike = 0;
    float lightIntensitySpike = 0;

    /// What is left of the flash, from 1 to 0.
    float timer = 0;

    static void Describe(TypeInfo<HittableCrystalScript>& type);

    void OnParentHit() { timer = 1; }

    void OnStart() override;
    void OnStep() override;

private:
    float baseIntensity = 0;
    float baseParam = 0;
};
