/*
 * Registers a component that only holds a list of parts.
 */
#include "camera_fx/special_throwable_weapon.h"

void Special_ThrowableWeapon::Describe(TypeInfo<Special_ThrowableWeapon>& type) {
    type.Fields(MEMBER(partsToClone));
}
REGISTER_COMPONENT(Special_ThrowableWeapon);
