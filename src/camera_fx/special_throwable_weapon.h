#pragma once

#include "engine/scene/component.h"

/// On a rogue's weapon model: the parts that its flying copy is made of.
class Special_ThrowableWeapon : public Component {
public:
    std::vector<Ref<GameObject>> partsToClone;

    static void Describe(TypeInfo<Special_ThrowableWeapon>& type);
};
