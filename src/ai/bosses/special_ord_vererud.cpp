/*
 * Gives the teleporting mage a range in any level: markers under the level root fix its ends, and
 * without them each teleport measures it from the camera.
 */
#include "ai/bosses/special_ord_vererud.h"

#include "core/level_settings.h"
#include "core/level_space.h"

void Special_OrdVererud::Describe(TypeInfo<Special_OrdVererud>& type) {
    type.Inherits<TeleportingMage>();
}
REGISTER_COMPONENT(Special_OrdVererud);

void Special_OrdVererud::OnStart() {
    TeleportingMage::OnStart();
    myAI->OnOrdinaryStrike.Add(
        this, [](int attackID, float distX, float) { return VaryStrike(attackID, distX, true); });
}

void Special_OrdVererud::ResetMarkers() {
    if (!teleportMarkerLeft || !teleportMarkerRight) {
        teleportMarkerLeft = LevelSettings::SPT()->FindChild("TeleportMarkerA");
        teleportMarkerRight = LevelSettings::SPT()->FindChild("TeleportMarkerB");
    }
    // Destination reads this later, so it is settled after the lookup; one marker alone counts as
    // none.
    foundMarkers = teleportMarkerLeft && teleportMarkerRight;
    TeleportingMage::ResetMarkers();
}

Vec3 Special_OrdVererud::Destination() {
    constexpr float SCREEN_REACH = 9;
    // Taken afresh at each teleport because the camera may have moved. With the camera at 20 the
    // range is 11 to 29.
    if (!foundMarkers) SetRange(CameraX() - SCREEN_REACH, CameraX() + SCREEN_REACH);
    return TeleportingMage::Destination();
}
