/*
 * Three components that shift objects every step. Script_Tween works out a local position from a
 * timer, Script_IslandFlythrough adds up a world x, and Mover passes its own displacement on to
 * the riders that its trigger callbacks gather. The first two keep their unrounded values apart
 * from the object's position, so pixel rounding does not build up.
 */
#include "core/objects/movers.h"

#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "engine/physics/collider.h"

void Script_Tween::Describe(TypeInfo<Script_Tween>& type) {
    type.Fields(MEMBER(offset), MEMBER(time), MEMBER(snapping));
}
REGISTER_COMPONENT(Script_Tween);

void Script_Tween::OnStart() {
    init = Object().LocalPosition();
}

void Script_Tween::OnStep() {
    timer += Clock::STEP;
    // A `time` of 0 or less skips the division and gives the full offset at once. With a `time` of
    // 2, half a second gives a quarter of it.
    const Vec3 position = Lerp(init, init + offset, time > 0 ? timer / time : 1);
    Object().SetLocalPosition(snapping ? PixelSnap::Nearest(position) : position);
}

void Script_IslandFlythrough::Describe(TypeInfo<Script_IslandFlythrough>& type) {
    type.Fields(MEMBER(speedX), MEMBER(maxPos));
}
REGISTER_COMPONENT(Script_IslandFlythrough);

void Script_IslandFlythrough::OnCreate() {
    accumPos = Object().Position().x;
}

void Script_IslandFlythrough::OnStep() {
    accumPos = std::max(accumPos + Clock::STEP * speedX, maxPos);
    const Vec3 position = Object().Position();
    Object().SetPosition({PixelSnap::Nearest(accumPos), position.y, position.z});
}

REGISTER_COMPONENT(Mover);

void Mover::OnStart() {
    lastPos = Object().Position();
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider) return Log::Error("Error - can't init myCollider");
    collider->SetTrigger(true);
}

void Mover::OnStep() {
    const Vec3 delta = Object().Position() - lastPos;
    lastPos = Object().Position();
    std::erase_if(attached, [](const Ref<CharController>& rider) { return !rider; });
    if (delta == Vec3()) return;
    for (const Ref<CharController>& rider : attached) {
        // A rider in mid-air is left alone but stays listed, and is carried again after landing
        // inside the trigger.
        if (rider->IsGrounded()) rider->Object().SetPosition(rider->Object().Position() + delta);
    }
}

void Mover::OnTriggerEnter(Ref<Collider> other) {
    if (const auto rider = other->GetComponent<CharController>()) attached.push_back(rider);
}

void Mover::OnTriggerExit(Ref<Collider> other) {
    // An empty collider has no character to look up.
    if (!other) return;
    const auto entry = std::ranges::find(attached, other->GetComponent<CharController>());
    if (entry != attached.end()) attached.erase(entry);
}
