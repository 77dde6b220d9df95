#pragma once

#include "engine/scene/component.h"

/// A distant warship's gun: makes a child of `inst` every `timer` seconds.
class Tutorial_BattleshipAttacker : public Component {
public:
    Template inst;
    float timer = 3;
    float mytimer = 0;

    static void Describe(TypeInfo<Tutorial_BattleshipAttacker>& type);

    void OnStep() override;
};
