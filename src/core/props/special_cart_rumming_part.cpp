/*
 * Knocks down each Special_CartVictim that enters the trigger and ignores other colliders. Fall
 * comes before the message, so the level hears of a victim that is already falling.
 */
#include "core/props/special_cart_rumming_part.h"

#include "core/level_events.h"
#include "core/props/special_cart_victim.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(Special_CartRummingPart);

void Special_CartRummingPart::OnTriggerEnter(Ref<Collider> other) {
    const Ref<Special_CartVictim> victim = other->GetComponent<Special_CartVictim>();
    if (!victim) return;
    victim->Fall();
    SendToLevel("OnVictimFell", victim);
}

void Special_CartRummingPart::Validate() const {
    CheckMessageIsAnswered(*this, "the ram", "OnVictimFell");
}
