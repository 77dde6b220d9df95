/*
 * Lets a level script choose how a teleporting mage varies his strikes and, through an override,
 * exactly where he lands.
 */
#include "ai/bosses/special_vererud.h"

void Special_Vererud::Describe(TypeInfo<Special_Vererud>& type) {
    type.Inherits<TeleportingMage>();
    type.Fields(MEMBER(preset), MEMBER(lightweight), MEMBER(fullTeleportOverrideEnable),
                MEMBER(fullTeleportOverride));
}
REGISTER_COMPONENT(Special_Vererud);

void Special_Vererud::OnStart() {
    TeleportingMage::OnStart();
    // Read once, at the start, so a later change has no effect; preset is read again at each
    // strike.
    if (lightweight) return;
    myAI->OnOrdinaryStrike.Add(this, [this](int attackID, float distX, float) {
        return preset == 1 || preset == 2 ? VaryStrike(attackID, distX, preset == 2) : StrikeAnswer::Keep;
    });
}

Vec3 Special_Vererud::Destination() {
    return fullTeleportOverrideEnable ? fullTeleportOverride : TeleportingMage::Destination();
}
