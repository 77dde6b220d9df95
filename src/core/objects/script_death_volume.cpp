/*
 * Kills a character by stripping its protection and then landing an ordinary hit on its last point
 * of life. The volume's handler just passes its character on to DeathBlow.
 */
#include "core/objects/script_death_volume.h"

#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "combat_data/hit_flags.h"

namespace {

/// The last strike of the sword's combo, which knocks its victim down.
constexpr int DEATH_BLOW_WEAPON = 0;
constexpr int DEATH_BLOW_ATTACK = 7;

}  // namespace

void Script_DeathVolume::Describe(TypeInfo<Script_DeathVolume>& type) {
    type.Handlers(MEMBER(InstantDeathEvent));
}
REGISTER_COMPONENT(Script_DeathVolume);

void DeathBlow(Ref<CharController> victim) {
    victim->CurrentMagicLife = 0;
    victim->TempShields = 0;
    // One rather than 0, so that the hit meets a living victim.
    victim->CurrentLife = 1;
    HitReaction reaction = HitReaction::Hit;
    victim->ReceiveHit(nullptr, DEATH_BLOW_WEAPON, DEATH_BLOW_ATTACK, UNNUMBERED_HIT, 1, HitFlags::None,
                       reaction);
    // Leaves life at 0 whatever the hit took off.
    victim->CurrentLife = 0;
}

void Script_DeathVolume::InstantDeathEvent(Ref<CharController> owner) {
    DeathBlow(owner);
}
