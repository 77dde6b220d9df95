/*
 * When the component starts, passes the character on its own object and armorPath to
 * PlayerSpawnpoint, which adds the armour.
 */
#include "core/props/special_attach_armor.h"

#include "characters/char_controller.h"
#include "players/player_spawnpoint.h"

void SpecialAttachArmor::Describe(TypeInfo<SpecialAttachArmor>& type) {
    type.Fields(MEMBER(armorPath));
}
REGISTER_COMPONENT(SpecialAttachArmor);

void SpecialAttachArmor::OnStart() {
    PlayerSpawnpoint::AddArmor(GetComponent<CharController>(), armorPath);
}
