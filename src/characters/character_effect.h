#pragma once

#include "engine/base/named_enum.h"
#include "engine/scene/ref.h"

class CharController;

NAMED_ENUM(CharacterEffect, None, Stunned, Electrocuted, Burning, Poisoned, WeaponAugmented, FireArrows,
           MagicArrows, Blind, SoulboltFatigue, Possessing, Possessed, Bluelit);

/// An `Everlasting` stun or shock is not cut short by damage; it still ends when its time is up.
enum class CharacterEffectFlag : int { None, Everlasting };

NAMED_ENUM(CharacterEffectImmunity, None = 0, Fire = 1, Poison = 2, Electrocuted = 4, Blind = 8,
           Possess = 16);
FLAG_OPERATORS(CharacterEffectImmunity);

/// Full-body looks under templates/CharacterFX. Ids below 100 index an applicator's own list instead.
enum class CharFX : int { Burned = 100, Poisoned, Enraged, Greenlit, GreenlitStrong, Bluelit };

/// A timed effect on a character.
struct CharacterEffectParams {
    CharacterEffect effect = CharacterEffect::None;
    float timeLeft = 0;
    float timeTotal = 0;
    float timeToNextTick = 0;
    /// 0 for the kinds that do no damage.
    float tickInterval = 0;
    /// Who is credited with the damage and the kill.
    Ref<CharController> offender;
    CharacterEffectFlag flags = CharacterEffectFlag::None;
};
