/*
 * Moves a mage between the ends of a range as his clips direct. OnStart prepares the body and has
 * ResetMarkers set the range. TeleportEvent then takes 1 to dissolve him, 5 to jump to Destination
 * and -1 to bring him back, while OnStep runs the fades. Both ResetMarkers and Destination can be
 * overridden to choose other places.
 */
#include "ai/bosses/teleporting_mage.h"

#include "engine/base/random.h"

void TeleportingMage::Describe(TypeInfo<TeleportingMage>& type) {
    type.Fields(MEMBER(teleportMarkerLeft), MEMBER(teleportMarkerRight));
    type.Handlers(MEMBER(TeleportEvent));
}

void TeleportingMage::OnStart() {
    body = DissolvingBody(Object());
    ResetMarkers();
}

void TeleportingMage::SetRange(float xMin, float xMax) {
    teleportXMin = xMin;
    teleportXMax = xMax;
}

void TeleportingMage::ResetMarkers() {
    if (teleportMarkerLeft && teleportMarkerRight) {
        SetRange(teleportMarkerLeft->LocalPosition().x, teleportMarkerRight->LocalPosition().x);
    } else {
        SetTeleportMarker(Object().LocalPosition().x);
    }
}

Vec3 TeleportingMage::Destination() {
    Vec3 place = Object().LocalPosition();
    // Picks the farther end: in a range from 0 to 10, a mage at 3 goes to 10. A tie goes to
    // teleportXMax.
    place.x =
        std::abs(place.x - teleportXMin) > std::abs(place.x - teleportXMax) ? teleportXMin : teleportXMax;
    return place;
}

void TeleportingMage::TeleportEvent(int stat) {
    if (stat == 5) Object().SetLocalPosition(Destination());
    if (stat != 1 && stat != -1) return;
    timerDir = stat;
    // The fade back starts from 1 because OnStep then counts down.
    timer = stat == 1 ? 0 : 1;
    if (stat == 1) body.SetShadows(false);
}

void TeleportingMage::OnStep() {
    constexpr float DISSOLVE_SECONDS = 0.4f;
    if (timerDir == 0) return;
    timer += Clock::STEP * static_cast<float>(timerDir) / DISSOLVE_SECONDS;
    body.SetDissolve(Lerp(-1.f, 1.5f, timer));
    // Only the fade back ends below 0; dissolving ends above 1 and leaves the shadows off.
    if (timer < 0) body.SetShadows(true);
    if (timer < 0 || timer > 1) timerDir = 0;
}

int TeleportingMage::VaryStrike(int attackID, float distX, bool mixesStrikes) {
    // The draws are separate: at close range half the strikes become Strike3, and of the Strike1s
    // left about one in three becomes Strike2 if mixing is on.
    if (distX < 3.5f && Random::Value() > 0.5f) return AttackId::Strike3;
    if (attackID == AttackId::Strike1 && mixesStrikes && Random::Value() > 0.66f) return AttackId::Strike2;
    return StrikeAnswer::Keep;
}
