/*
 * Dresses the skeleton at random in OnCreate, then scales his life and armour in OnStart from
 * player 1's level and weapon attributes.
 */
#include "ai/bosses/special_skelwar_ord.h"

#include "core/g.h"
#include "core/misc_utis.h"
#include "core/save/persistence.h"

void Special_SkelwarOrd::Describe(TypeInfo<Special_SkelwarOrd>& type) {
    type.Fields(MEMBER(armors));
}
REGISTER_COMPONENT(Special_SkelwarOrd);

void Special_SkelwarOrd::OnCreate() {
    EnemyBehaviour::OnCreate();
    // The countdown over the shuffled list switches on the first 2 or 3 pieces and switches off
    // the rest.
    int keep = Random::Range(2, 4);
    for (const Ref<GameObject>& piece : MiscUtis::Shuffle(armors)) piece->SetActive(keep-- > 0);
}

void Special_SkelwarOrd::OnStart() {
    constexpr int FIRST_TOUGHER_LEVEL = 15;
    constexpr int LEVELS_PER_UNIT = 5;
    constexpr int UNARMOURED_UNITS = 3;
    const PersDataPtr player = Persistence::GetPData(0);
    if (player->charLevel < FIRST_TOUGHER_LEVEL) return;

    // The division comes first and drops the remainder: levels 15 to 19 add nothing, and level 27
    // adds 12 / 5 = 2 units.
    myCC->MaxLife += (player->charLevel - FIRST_TOUGHER_LEVEL) / LEVELS_PER_UNIT * G::LIFE_MULT;
    myCC->CurrentLife = myCC->MaxLife;
    myCC->RefreshInertia();
    if (std::ranges::count(player->WeaponRollAttributes, WeaponRollAttribute::Armor) == 0) return;
    const bool armoured = myCC->MaxLife > UNARMOURED_UNITS * G::LIFE_MULT;
    // A life of 7 units gives 2 points of armour; 4 units would round down to 0, so the floor
    // lifts it to 1.
    myCC->ArmorPoints = armoured ? std::max(1, (myCC->MaxLife / G::LIFE_MULT - UNARMOURED_UNITS) / 2) : 0;
}
