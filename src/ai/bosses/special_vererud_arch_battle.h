#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// The arch-mage in a duel: spells on a timer, with a tired pause after a run of them.
class Special_VererudArchBattle : public EnemyBehaviour {
public:
    float magicDistance = 4.5f;
    float magicDelay = 5;
    /// Tells the level, once, when he has lost a life unit.
    bool doDuplication = true;
    bool canBeTired = true;

    static void Describe(TypeInfo<Special_VererudArchBattle>& type);

    /// From his clips: he appears in front of his target.
    void TeleportEvent();

    void OnStart() override;
    void OnStep() override;

private:
    int OrdinaryStrike(int attackID, float distX, float distZ);
    void OnReceiveDmg();

    float magicTimer = 0;
    int specialAttackcounter = 0;
    Name lastHashIncreased;
    bool duplicateWorked = false;
};
