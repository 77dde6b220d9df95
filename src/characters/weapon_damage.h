#pragma once

#include "combat_data/attack_collision.h"
#include "core/rules/dovireziz_skills.h"

class CharController;

/// What a player's weapon deals, before the difficulty has its say.
namespace WeaponDamage {

int CalculatePlayerDamage(const CharController& attacker, const CharController& target, int attackID,
                          HitFlags hitFlags, int enemyHealthType, bool faceCondition,
                          const AttackCollision& acol, bool& critical);

// The steps, which the class extensions use for their projectiles too.

/// What a shield or armour lets through. A `piercing` attack loses nothing, unless the weapon cannot harm
/// that protection at all.
int ThroughProtection(const CharController& attacker, int damage, int healthType, bool piercing);
int RollCritical(const CharController& attacker, int damage, bool& critical);
int WithAdrenaline(const CharController& attacker, int damage);
/// Adds the Dov'Ireziz skills' bonuses where the mode's rules let them count.
int WithSkills(const CharController& attacker, int damage, std::initializer_list<VezidevudaSkills> skills);
/// The skill for the family of the weapon in its hand.
VezidevudaSkills Mastery(const CharController& attacker);

}  // namespace WeaponDamage
