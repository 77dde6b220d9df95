#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// An ordinary golem: it alternates two strikes.
class Special_CrystalGolemOrd : public EnemyBehaviour {
public:
    static void Describe(TypeInfo<Special_CrystalGolemOrd>&) {}
    void OnStart() override;
};
