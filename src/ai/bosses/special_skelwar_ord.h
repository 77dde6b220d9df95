#pragma once

#include "ai/bosses/enemy_behaviour.h"

/// A skeleton warrior in two or three pieces of armour, who toughens with player 1's level.
class Special_SkelwarOrd : public EnemyBehaviour {
public:
    std::vector<Ref<GameObject>> armors;

    static void Describe(TypeInfo<Special_SkelwarOrd>& type);
    void OnCreate() override;
    void OnStart() override;
};
