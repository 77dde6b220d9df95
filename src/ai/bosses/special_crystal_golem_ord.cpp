/*
 * Switches on the inherited strike alternation, using the brain that OnCreate found.
 */
#include "ai/bosses/special_crystal_golem_ord.h"

REGISTER_COMPONENT(Special_CrystalGolemOrd);

void Special_CrystalGolemOrd::OnStart() {
    AlternateStrikes();
}
