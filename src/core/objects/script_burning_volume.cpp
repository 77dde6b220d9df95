/*
 * Puts the burning effect on a character, for 5 seconds if it is a player's and 25 if not.
 */
#include "core/objects/script_burning_volume.h"

#include "characters/char_controller.h"

namespace {

constexpr float PLAYER_BURN_SECONDS = 5;
constexpr float ENEMY_BURN_SECONDS = 25;

}  // namespace

void Script_BurningVolume::Describe(TypeInfo<Script_BurningVolume>& type) {
    type.Handlers(MEMBER(BurnEvent));
}
REGISTER_COMPONENT(Script_BurningVolume);

void Script_BurningVolume::BurnEvent(Ref<CharController> owner) {
    // The dead are passed over and get no effect.
    if (owner->IsDead()) return;
    owner->AddEffect(CharacterEffect::Burning, true,
                     owner->IsCharPlayer() ? PLAYER_BURN_SECONDS : ENEMY_BURN_SECONDS);
}
