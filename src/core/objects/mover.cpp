/*
 * Carries characters along with a moving object. The trigger callbacks keep the list of riders,
 * and each step adds the object's displacement since the last step to those who are grounded.
 */
#include "core/objects/mover.h"

#include "characters/char_controller.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(Mover);

void Mover::OnStart() {
    // Set before the collider check, so the first step has a valid starting point even without a
    // collider.
    lastPos = Object().Position();
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider) return Log::Error("Error - can't init myCollider");
    collider->SetTrigger(true);
}

void Mover::OnStep() {
    const Vec3 delta = Object().Position() - lastPos;
    lastPos = Object().Position();
    // Empty references go before the loop below dereferences them.
    std::erase_if(attached, [](const Ref<CharController>& rider) { return !rider; });
    if (delta == Vec3()) return;
    for (const Ref<CharController>& rider : attached) {
        if (rider->IsGrounded()) rider->Object().SetPosition(rider->Object().Position() + delta);
    }
}

void Mover::OnTriggerEnter(Ref<Collider> other) {
    if (const auto rider = other->GetComponent<CharController>()) attached.push_back(rider);
}

void Mover::OnTriggerExit(Ref<Collider> other) {
    const auto entry = std::ranges::find(attached, other->GetComponent<CharController>());
    if (entry != attached.end()) attached.erase(entry);
}
