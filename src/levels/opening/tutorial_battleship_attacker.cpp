/*
 * Adds up fixed steps and, whenever the sum passes the interval, spawns a child and counts again
 * from zero.
 */
#include "levels/opening/tutorial_battleship_attacker.h"

void Tutorial_BattleshipAttacker::Describe(TypeInfo<Tutorial_BattleshipAttacker>& type) {
    type.Fields(MEMBER(inst), MEMBER(timer), MEMBER(mytimer));
}
REGISTER_COMPONENT(Tutorial_BattleshipAttacker);

void Tutorial_BattleshipAttacker::OnStep() {
    mytimer += Clock::STEP;
    if (mytimer <= timer) return;
    mytimer = 0;
    World::Instantiate(inst, &Object());
}
