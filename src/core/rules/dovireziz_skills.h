#pragma once

#include "engine/base/named_enum.h"
#include "items/equipment_types.h"

struct PersData;

/// The Dov'Ireziz skills, three to a branch, in the order of a player's ranks.
NAMED_ENUM(VezidevudaSkills, CritChance, MagAOE, MagATK, Wpn1, Wpn2, Wpn3, Finisher, Jumpstrike, Special,
           BlockChance, MagBlock, ArrBlock, NUM);

/// What the Dov'Ireziz skills and the bar are worth. Whether they count in a fight is up to the mode's rules.
namespace Dovireziz {

constexpr int MAX_SKILL_RANK = 6;
constexpr float MAX_BAR = 80;

inline int MaxBarInt() {
    return static_cast<int>(MAX_BAR);
}
/// A percentage for the damage and block skills, shots, seconds or bar speed for the others.
int BonusForRank(VezidevudaSkills skill, int rank);
/// The bonus at the rank that this player has reached.
int Bonus(const PersData& player, VezidevudaSkills skill);
/// The mastery that strengthens a weapon family.
VezidevudaSkills MasteryOf(WeaponSkin skin);

}  // namespace Dovireziz
