#pragma once

#include "core/level_script.h"

class CharController;

/// The storeroom where an endless arena run begins: three pickups, a weapon, an armour and a potion, each for
/// every hero whoever takes it. The third sends the party to the line-up.
class LS_ArenaWarehouse : public LevelScript {
public:
    static constexpr int START_LEVEL = 30;
    static constexpr int START_BRANCH_POINTS = 2;
    static constexpr int START_POWER = 8;
    static constexpr int PICKUPS = 3;

    int pickupsCount = 0;

    static void Describe(TypeInfo<LS_ArenaWarehouse>& type);

    void Event000();
    void EventWeaponPickup(Ref<CharController> cc);
    void EventArmorPickup(Ref<CharController> cc);
    void EventHealPickup(Ref<CharController> cc);

private:
    void CountPickup();
};
