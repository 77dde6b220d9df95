/*
 * Gives the level its trigger events for harm and for plates. Burning and death volumes act
 * straight on the character they are handed, while a plate moves an object, plays a sound and may
 * pass the character on to the level. Describe lists the handlers by which these events are
 * reached.
 */
#include "core/objects/volumes.h"

#include "characters/char_controller.h"
#include "combat_data/attack_id.h"
#include "combat_data/hit_flags.h"
#include "core/level_events.h"
#include "core/level_settings.h"

namespace {

constexpr float PLAYER_BURN_SECONDS = 5;
constexpr float ENEMY_BURN_SECONDS = 25;
/// The last strike of the sword's combo, which knocks its victim down.
constexpr int DEATH_BLOW_WEAPON = 0;
constexpr int DEATH_BLOW_ATTACK = 7;
constexpr float PLATE_VOLUME = 0.2f;

}  // namespace

void Script_BurningVolume::Describe(TypeInfo<Script_BurningVolume>& type) {
    type.Handlers(MEMBER(BurnEvent));
}
REGISTER_COMPONENT(Script_BurningVolume);

// The dead are skipped, so a corpse gets no new effect. A player burns for 5 seconds, any other
// character for 25.
void Script_BurningVolume::BurnEvent(Ref<CharController> owner) {
    if (owner->IsDead()) return;
    owner->AddEffect(CharacterEffect::Burning, true,
                     owner->IsCharPlayer() ? PLAYER_BURN_SECONDS : ENEMY_BURN_SECONDS);
}

void Script_DeathVolume::Describe(TypeInfo<Script_DeathVolume>& type) {
    type.Handlers(MEMBER(InstantDeathEvent));
}
REGISTER_COMPONENT(Script_DeathVolume);

// Extra life and shields go first, so that neither can absorb the blow. The hit is dealt while one
// point of life remains, and life is set to zero afterwards, whatever ReceiveHit left of it.
void Script_DeathVolume::InstantDeathEvent(Ref<CharController> owner) {
    owner->CurrentMagicLife = 0;
    owner->TempShields = 0;
    owner->CurrentLife = 1;
    HitReaction reaction = HitReaction::Hit;
    owner->ReceiveHit(nullptr, DEATH_BLOW_WEAPON, DEATH_BLOW_ATTACK, UNNUMBERED_HIT, 1, HitFlags::None,
                      reaction);
    owner->CurrentLife = 0;
}

void Script_PressurePlate::Describe(TypeInfo<Script_PressurePlate>& type) {
    type.Fields(MEMBER(offsetY), MEMBER(obj), MEMBER(sound), MEMBER(death));
    type.Handlers(MEMBER(EvtOn), MEMBER(EvtOff));
}
REGISTER_COMPONENT(Script_PressurePlate);

void Script_PressurePlate::EvtOn(Ref<CharController> cc) {
    // The shift is relative to the present position, so EvtOn and EvtOff must alternate. With
    // offsetY 0.2, a height of 1 becomes 0.8 and then 1 again; two EvtOn in a row would give 0.6.
    obj->SetLocalPosition(obj->LocalPosition() - Axis::Up * offsetY);
    LevelSettings::PlaySound(sound, PLATE_VOLUME);
    if (death) SendToLevel("PressurePlateDeath", cc);
}

void Script_PressurePlate::EvtOff(Ref<CharController>) {
    obj->SetLocalPosition(obj->LocalPosition() + Axis::Up * offsetY);
}

void Script_PressurePlate::Validate() const {
    // The message is sent only by a deadly plate, so only such a plate needs a level that answers
    // it.
    if (death) CheckMessageIsAnswered(*this, "death", "PressurePlateDeath");
}
