#pragma once

#include "engine/base/named_enum.h"

/// `PlayerHosted` marks a projectile whose damage its owner's class extension prices.
NAMED_ENUM(HitFlags, None = 0, Projectile = 1, Magic = 2, Arrow = 4, PlayerHosted = 8, ApplyFire = 16,
           ApplyElectricity = 32, ApplyPoison = 64, Riposte = 128, AdvanceStrike = 256, Doublestrike = 512);
FLAG_OPERATORS(HitFlags);

/// What became of a hit. `TackleDeactivate`: a tackle met somebody it cannot topple; the hit still lands.
enum class HitReaction : int { Hit, Blocked, TackleDeactivate, ShieldBlocked, Deflected };

constexpr bool WasBlocked(HitReaction reaction) {
    return reaction == HitReaction::Blocked || reaction == HitReaction::ShieldBlocked;
}
