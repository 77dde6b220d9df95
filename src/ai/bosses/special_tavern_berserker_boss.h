#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// Tells the tavern level about his first two lost life units, or about a death that comes sooner.
class Special_TavernBerserkerBoss : public EnemyBehaviour {
public:
    static void Describe(TypeInfo<Special_TavernBerserkerBoss>&) {}
    void OnStart() override;

private:
    int UnitsShown() const;
    void OnReceiveDmg();

    int fullhealth = 0;
    int times = 0;
};
