#pragma once

#include "engine/scene/component.h"

/// Dresses a scripted character in one of the players' armours.
class SpecialAttachArmor : public Component {
public:
    std::string armorPath;

    static void Describe(TypeInfo<SpecialAttachArmor>& type);

    void OnStart() override;
};
