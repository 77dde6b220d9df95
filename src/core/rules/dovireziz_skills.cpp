/*
 * Turns skill ranks into bonuses, and weapon skins into the mastery that serves them. Bonus takes
 * the rank from the player's data and leaves the formula to BonusForRank.
 */
#include "core/rules/dovireziz_skills.h"

#include "core/save/pers_data.h"

namespace Dovireziz {

int BonusForRank(VezidevudaSkills skill, int rank) {
    using enum VezidevudaSkills;
    switch (skill) {
        // Ranks 1 to 5 give 15 to 75; rank 6 jumps to 100 instead of 90.
        case CritChance: return rank < MAX_SKILL_RANK ? 15 * rank : 100;
        case MagAOE: return rank + 1;
        case MagATK: return 10 * rank + 18;
        case Finisher: return 4 * rank;
        case Wpn1:
        case Wpn2:
        case Wpn3:
        case Jumpstrike:
        case Special:
        case BlockChance: return 3 * rank;
        case MagBlock:
        case ArrBlock: return 9 * rank;
        default: return 0;
    }
}

int Bonus(const PersData& player, VezidevudaSkills skill) {
    return BonusForRank(skill, player.proc.DovirezizSkills.at(ToInt(skill)));
}

// The remainder is the family's place within its class: 0 gives Wpn1 and 1 gives Wpn2, so the
// masteries must stay consecutive.
VezidevudaSkills MasteryOf(WeaponSkin skin) {
    return static_cast<VezidevudaSkills>(ToInt(VezidevudaSkills::Wpn1) +
                                         ToInt(skin) % WEAPON_SKINS_PER_CLASS);
}

}  // namespace Dovireziz
