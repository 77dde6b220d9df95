#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// The flying arch-mage behind his barrier, who casts one of four spells on a timer.
class Special_ZuzodiArch : public EnemyBehaviour {
public:
    bool invinsible = true;
    float magicDelay = 0;

    static void Describe(TypeInfo<Special_ZuzodiArch>& type);
    void OnStart() override;
    void OnStep() override;

private:
    int OrdinaryStrike(int attackID, float distX, float distZ);

    float magicTimer = 0;
};
