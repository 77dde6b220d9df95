#pragma once

#include "combat_data/attack_id.h"

/// An attack's damage against each layer of a life bar, in hundreds of points. Players' weapons ignore it.
struct DamageInfo {
    static constexpr float PROTECTED_SHARE = 0.6f;

    float baseDamage = 0;
    float shieldDamage = 0;
    float armorDamage = 0;

    constexpr DamageInfo() = default;
    constexpr DamageInfo(float base) : DamageInfo(base, base * PROTECTED_SHARE, base * PROTECTED_SHARE) {}
    constexpr DamageInfo(float base, float shield, float armor)
        : baseDamage(base), shieldDamage(shield), armorDamage(armor) {}

    constexpr float GetDamageByType(int type) const {
        switch (type) {
            case HealthType::Life: return baseDamage;
            case HealthType::Shield: return shieldDamage;
            case HealthType::Armor: return armorDamage;
            default: return 0;
        }
    }
};
