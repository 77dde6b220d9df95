/*
 * Breaks a prop as soon as its ActiveObject reports a hit. ReceiveHit sends OnParentHit to the
 * object's components, and the handler here picks a side from the heroes' positions and passes it
 * to BreakableObject::Break.
 */
#include "core/objects/break_when_struck.h"

#include "characters/char_controller.h"
#include "core/objects/active_object.h"
#include "core/objects/breakable_object.h"
#include "players/player_spawnpoint.h"

void BreakWhenStruck::Describe(TypeInfo<BreakWhenStruck>& type) {
    type.Handlers(MEMBER(OnParentHit));
}
REGISTER_COMPONENT(BreakWhenStruck);

void BreakWhenStruck::Validate() const {
    const auto face = GetComponent<ActiveObject>();
    if (!GetComponent<BreakableObject>() || !face || !face->Hittable)
        Complain("needs a breakable prop with a hittable face beside it");
}

void BreakWhenStruck::OnParentHit() {
    const auto breakable = GetComponent<BreakableObject>();
    const auto face = GetComponent<ActiveObject>();
    // Break hides the intact state, so a prop that is already broken ignores further blows.
    if (!breakable || !breakable->intactState || !breakable->intactState->ActiveSelf()) return;
    if (face) face->Hittable = false;
    const float x = Object().Position().x;
    float nearest = 0;
    int side = 1;
    for (const Ref<CharController>& hero : PlayerSpawnpoint::GetExistingCharControllers()) {
        const float dx = hero->Object().Position().x - x;
        if (nearest == 0 || std::abs(dx) < nearest) {
            nearest = std::abs(dx);
            // The side works like an attack direction, which debris flies against: a hero 2 units
            // to the left gives -1 and sends debris to the right. With no heroes it stays 1.
            side = dx < 0 ? -1 : 1;
        }
    }
    breakable->Break(side);
}
