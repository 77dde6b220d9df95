#pragma once

#include "ai/bosses/enraging_boss.h"

/// The boss of a random encounter, who rages at every hundred points of life lost.
class Special_RandomBoss : public EnragingBoss {
public:
    /// In life units, at the first stage and at the last.
    int baseHealth = 2;
    int maxHealth = 8;

    static void Describe(TypeInfo<Special_RandomBoss>& type);

    /// Sizes life, armour and shields for a stage from 0 to 3.
    void Calculate(int stage);

    void OnCreate() override;
};
