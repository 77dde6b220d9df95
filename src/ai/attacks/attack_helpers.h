#pragma once

#include "characters/char_controller.h"

class Renderer;

/// The fighter that a collider belongs to, if it can be attacked now.
Ref<CharController> AttackableFighter(const Collider& collider);

/// Hits with an entry of the attack table, from the side on which `source` lies. `attacker` may be absent.
void HitFrom(const GameObject& source, CharController& victim, Ref<CharController> attacker, int weaponID,
             int attackID, HitFlags flags);

/// 0 at both ends of [0, 1] and 1 in the middle.
inline float Swell(float t) {
    return 1 - std::abs(2 * t - 1);
}

void SetAlpha(Renderer& renderer, float alpha);
/// Shows a ground marker with this opacity; it pulses most at half of it.
void ShowWarning(Renderer& marker, float opacity);
