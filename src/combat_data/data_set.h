#pragma once

#include <string_view>
#include <vector>

#include "combat_data/attack_collision.h"
#include "combat_data/hero_avatar.h"
#include "core/heroes_enum.h"

/// The attack table, the fight sounds and the speakers' portraits.
class DataSet {
public:
    using AttackTable = std::vector<std::vector<AttackCollision>>;
    using Sounds = AttackCollision::AudioSounds;

    static constexpr Sounds ACAS_Standard{};
    static constexpr Sounds ACAS_Club{.Hit = "club_hit"};
    static constexpr Sounds ACAS_Unarmed{.Hit = "club_hit"};
    static constexpr Sounds ACAS_Archer{.Air = "arrow_shoot"};
    static constexpr Sounds ACAS_Zuzodi{.Air = "magic_fireball_short"};
    static constexpr Sounds ACAS_Zuzodi_Heavy{.Air = "magic_fireball"};
    static constexpr Sounds ACAS_Zuzodi_Lightning{"lightning_strike", "lightning_strike", "lightning_strike"};
    static constexpr Sounds ACAS_Zuzodi_HeavyWave{.Air = "magic_heavywave"};

    /// One row per moveset (CharController::CurrentWeapon), indexed by AttackId.
    static const AttackTable attackCollisions;

    /// Throws std::out_of_range for an attack that the moveset lacks.
    static const AttackCollision& GetAttack(int weaponID, int attackID) {
        return attackCollisions.at(weaponID).at(attackID);
    }
    /// None, with one logged error, for an attack that the moveset lacks: the game then skips the hit.
    static const AttackCollision* FindAttack(int weaponID, int attackID);
    /// The sound of this name under "Sounds/Fight/"; no clip for an empty name.
    static const Asset<AudioClip>& GetAudioResource(std::string_view str);
    static const HeroAvatar& GetHeroAvatar(HeroesEnum heroEnum);
};
