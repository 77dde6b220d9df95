#pragma once

#include "engine/scene/component.h"

/// A shock wave that grows and fades, and is then destroyed.
class Special_ExplosionDistortion : public Component {
public:
    float lifetime = 0.5f;
    float maxscale = 5;
    bool doScaling = true;
    bool doFade = true;

    static void Describe(TypeInfo<Special_ExplosionDistortion>& type);

    void OnStart() override;
    void OnStep() override;

private:
    float timer = 0;
    float origScale = 1;
};
