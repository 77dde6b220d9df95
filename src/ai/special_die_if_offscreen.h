#pragma once

#include "engine/scene/component.h"

/// Removes its enemy, without death or reward, as soon as it is out of view.
class Special_DieIfOffscreen : public Component {
public:
    static void Describe(TypeInfo<Special_DieIfOffscreen>&) {}
    void OnStep() override;
};
