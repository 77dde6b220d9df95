#pragma once

#include "engine/scene/component.h"

/// Shows how near its ActiveObject is to breaking: `stages` appear in turn, at even shares of its health,
/// the last one when that is gone.
class DamageStages : public Component {
public:
    std::vector<Ref<GameObject>> stages;

    static void Describe(TypeInfo<DamageStages>& type);

    void OnStep() override;

private:
    int shown = 0;
};
