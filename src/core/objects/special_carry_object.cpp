/*
 * Switches a load between a solid body that falls and a trigger that waits to be picked up.
 * SetWaiting changes collider, layer, active object and physics together, and OnStep calls for it
 * once the height has settled.
 */
#include "core/objects/special_carry_object.h"

#include "characters/inclined_physics.h"
#include "core/objects/active_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace {

constexpr float SECONDS_BETWEEN_CHECKS = 1;
/// Having sunk less than this since the last check, the load is at rest.
constexpr float REST_DISTANCE = 0.05f;

}  // namespace

void SpecialCarryObject::Describe(TypeInfo<SpecialCarryObject>& type) {
    type.Fields(MEMBER(myCollider), MEMBER(myPhysics), MEMBER(myAO));
}
REGISTER_COMPONENT(SpecialCarryObject);

void SpecialCarryObject::OnStart() {
    SetFree();
}

void SpecialCarryObject::SetFree() {
    SetWaiting(false);
    oposy = Object().LocalPosition().y;
}

void SpecialCarryObject::InHands() {
    // Only collider and layer change. For a load that was waiting, `falling` stays false, so
    // OnStep keeps out while it is carried.
    SetSolid(true);
}

void SpecialCarryObject::SetTrigger() {
    SetWaiting(true);
}

void SpecialCarryObject::PutDownForGood() {
    // Keeps OnStep from making the load wait for pick-up again once it rests.
    delivered = true;
    SetWaiting(false);
    // Heroes standing over it would otherwise keep its pick-up tip through the ending.
    myAO->WithdrawFromEverybody();
}

void SpecialCarryObject::SetSolid(bool solid) {
    myCollider->SetTrigger(!solid);
    Object().SetLayer(Layers::Index(solid ? "PhysicsNonPlayer" : "Triggers"));
}

void SpecialCarryObject::SetWaiting(bool waiting) {
    falling = !waiting;
    SetSolid(!waiting);
    myAO->currentlyActive = waiting;
    myAO->Trigger = waiting;
    myPhysics->Disable = waiting;
}

void SpecialCarryObject::OnStep() {
    if (!falling) return;
    checkTimer += Clock::STEP;
    if (checkTimer <= SECONDS_BETWEEN_CHECKS) return;
    // Subtracting keeps the overshoot, so checks do not drift later.
    checkTimer -= SECONDS_BETWEEN_CHECKS;
    const float height = Object().LocalPosition().y;
    // Sinking from 2 to 1.5 counts as falling; from 1.5 to 1.48 is only 0.02, so the load is at
    // rest.
    if (oposy - height < REST_DISTANCE && !delivered) SetTrigger();
    oposy = height;
}

void SpecialCarryObject::Validate() const {
    if (!myCollider || !myPhysics || !myAO) Complain("needs myCollider, myPhysics and myAO");
}
