#pragma once

#include "engine/scene/component.h"

/// Throws its body up and away in a random direction, once.
class SpecialSmallCrystalShard : public Component {
public:
    float ThrowForce = 1;

    static void Describe(TypeInfo<SpecialSmallCrystalShard>& type);

    void OnStart() override;
};
