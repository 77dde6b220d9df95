#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"

/// Makes a sprite flicker by giving it a random roll every `UpdateRate` seconds.
class Special_SpriteRotator : public Component {
public:
    float UpdateRate = 0.2f;
    bool rotateTowardsCamera = false;

    static void Describe(TypeInfo<Special_SpriteRotator>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    float timer = 0;
    RandomGenerator noise;
};
