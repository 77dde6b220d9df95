#pragma once

#include <initializer_list>

#include "engine/base/named_enum.h"

/// `HurtFall` is being knocked into the air, `UnderEffect` stunned or electrocuted. From 100 on, a level
/// script plays an animation; above 100 it ends by a timeout.
NAMED_ENUM(CharStatus, None, Hurt, Sliding, Tackle, FallStrike, Down, HurtFall, Blocking, Throwing,
           BeingThrowed, Carrier, UnderEffect, AnimSpecial = 100, AnimNewSpn, AnimWakeUpFromDead);

/// Values of CharController::InvulnerableType.
namespace Invulnerability {
inline constexpr int None = 0;
inline constexpr int IgnoresHits = 1;
inline constexpr int BlocksHits = 2;
}  // namespace Invulnerability

/// Why a mage cannot cast a utility spell; `Utlimate` is the answer of everybody else.
enum class UtilityRejectReason : int { None = 0, NoMana = 1, NoSkill = 2, Utlimate = 4 };
FLAG_OPERATORS(UtilityRejectReason);

/// The ids of CharController::InputDovireziz.
namespace DovirezizPower {
inline constexpr int Storm = 0;
inline constexpr int Possession = 1;
}  // namespace DovirezizPower

template <class T>
constexpr bool IsOneOf(const T& value, std::initializer_list<std::type_identity_t<T>> set) {
    for (const T& member : set) {
        if (value == member) return true;
    }
    return false;
}
