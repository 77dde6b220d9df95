/*
 * Supplies the texts of the Dov'Ireziz skills and the save variables that hold their ranks. One
 * table covers each skill, with the warrior's weapon masteries in it; three smaller ones replace
 * those masteries for the other classes. TextsOf picks the entry and GetSkillNameAndDesc localises
 * it on request, so the tables themselves hold no finished text. The tables are read by position,
 * so their order must follow the skill enumeration.
 */
#include "core/g.h"
#include "core/save/pers_data.h"
#include "modes/challenges/cgm.h"
#include "text/loc_mid.h"

namespace {

using enum LocMID;
using Skill = CGM::VezidevudaSkills;

// Kept unlocalised, because the language and the player's keys are known only when the text is
// asked for.
struct NameAndDesc {
    LocString name;
    LocString desc;
};

// clang-format off
/// By skill. The three weapon masteries here are the warrior's.
const std::array<NameAndDesc, CGM::NUM_SKILLS> SKILL_TEXTS = {{
    {{MM_DP_Skill_Chitchance, "Dov'Ireziz energy"},
     {MM_DP_Skill_Chitchance_Desc, "Increases accumulation rate of Dov'Ireziz energy."}},
    {{MM_DP_Skill_MagAOE, "Dov'Ireziz storm"},
     {MM_DP_Skill_MagAOE_Desc,
      "Press {A}+{B} while jumping to unleash powerful lightning. Half of Dov'Ireziz bar is required."}},
    {{MM_DP_Skill_MagATK, "Possess"},
     {MM_DP_Skill_MagATK_Desc,
      "Press {A}+{B} while running to possess an enemy in front of you. Half of Dov'Ireziz bar is "
      "required."}},
    {{MM_DP_Skill_Wpn1War, "Swords mastery"},
     {MM_DP_Skill_Wpn1War_Desc, "Increases damage with swords."}},
    {{MM_DP_Skill_Wpn2War, "Axe mastery"},
     {MM_DP_Skill_Wpn2War_Desc, "Increases damage with axes."}},
    {{MM_DP_Skill_Wpn3War, "Mace mastery"},
     {MM_DP_Skill_Wpn3War_Desc, "Increases damage with maces."}},
    {{MM_DP_Skill_Finisher, "Finisher mastery"},
     {MM_DP_Skill_Finisher_Desc, "Increases damage of finishing move."}},
    {{MM_DP_Skill_Jumpstrike, "Jumpstrike mastery"},
     {MM_DP_Skill_Jumpstrike_Desc, "Increases damage of jump strikes."}},
    {{MM_DP_Skill_Special, "Special move mastery"},
     {MM_DP_Skill_Special_Desc, "Increase damage of your character's signature attack."}},
    {{MM_DP_Skill_BlockChance, "Magical barrier"},
     {MM_DP_Skill_BlockChance_Desc, "Adds passive chance to block any incoming attack."}},
    {{MM_DP_Skill_MagBlock, "Block magic"},
     {MM_DP_Skill_MagBlock_Desc, "Decreases all magic damage by percent."}},
    {{MM_DP_Skill_ArrBlock, "Block arrows"},
     {MM_DP_Skill_ArrBlock_Desc, "Decreases all arrows damage by percent."}},
}};

using Masteries = std::array<NameAndDesc, WEAPON_SKINS_PER_CLASS>;

// Position stands for the weapon skill: 0 is Wpn1, 1 is Wpn2, 2 is Wpn3. Swapping two entries
// would describe the wrong weapon.
const Masteries ROGUE_MASTERIES = {{
    {{MM_DP_Skill_Wpn1Rog, "Boomerang mastery"},
     {MM_DP_Skill_Wpn1Rog_Desc, "Increases damage with boomerangs."}},
    {{MM_DP_Skill_Wpn2Rog, "Saber mastery"},
     {MM_DP_Skill_Wpn2Rog_Desc, "Increases damage with sabers."}},
    {{MM_DP_Skill_Wpn3Rog, "Daggers mastery"},
     {MM_DP_Skill_Wpn3Rog_Desc, "Increases damage with daggers."}},
}};

// In the same order, so a mage's Wpn2 reads index 1, the wand.
const Masteries MAGE_MASTERIES = {{
    {{MM_DP_Skill_Wpn1Mag, "Staff mastery"},
     {MM_DP_Skill_Wpn1Mag_Desc, "Increases damage with staves."}},
    {{MM_DP_Skill_Wpn2Mag, "Wand mastery"},
     {MM_DP_Skill_Wpn2Mag_Desc, "Increases damage with wands."}},
    {{MM_DP_Skill_Wpn3Mag, "Book mastery"},
     {MM_DP_Skill_Wpn3Mag_Desc, "Increases damage with books."}},
}};

// These also serve as the last case in TextsOf: a class that is not warrior, rogue or mage ends up
// here.
const Masteries ARCHER_MASTERIES = {{
    {{MM_DP_Skill_Wpn1Arc, "Shortbow mastery"},
     {MM_DP_Skill_Wpn1Arc_Desc, "Increases damage with shortbows."}},
    {{MM_DP_Skill_Wpn2Arc, "Longbow mastery"},
     {MM_DP_Skill_Wpn2Arc_Desc, "Increases damage with longbows."}},
    {{MM_DP_Skill_Wpn3Arc, "Bladebow mastery"},
     {MM_DP_Skill_Wpn3Arc_Desc, "Increases damage with bladebows."}},
}};
// clang-format on

const NameAndDesc& TextsOf(CharClass charClass, Skill skill) {
    // Skills other than the weapon masteries read the same for every class. This test also keeps
    // the index below within 0 to 2, which relies on Wpn1, Wpn2 and Wpn3 being consecutive.
    if (skill < Skill::Wpn1 || skill > Skill::Wpn3 || charClass == CharClass::Warrior)
        return SKILL_TEXTS.at(ToInt(skill));

    const int family = ToInt(skill) - ToInt(Skill::Wpn1);
    if (charClass == CharClass::Rogue) return ROGUE_MASTERIES[family];
    return charClass == CharClass::Mage ? MAGE_MASTERIES[family] : ARCHER_MASTERIES[family];
}

}  // namespace

// The strings are keys in the save, so renaming one would cut players off from the ranks stored
// under it. Their spelling differs from the enumerators in places, as in "Critchance" and
// "Blockchance", and has to stay so. A skill missing here also gets no bonus text.
const std::map<Skill, std::string> CGM::SkillVars = {
    {Skill::CritChance, "CGM.DovirezizCritchance"},
    {Skill::MagAOE, "CGM.DovirezizMagAOE"},
    {Skill::MagATK, "CGM.DovirezizMagATK"},
    {Skill::Wpn1, "CGM.DovirezizWpn1"},
    {Skill::Wpn2, "CGM.DovirezizWpn2"},
    {Skill::Wpn3, "CGM.DovirezizWpn3"},
    {Skill::Finisher, "CGM.DovirezizFinisher"},
    {Skill::Jumpstrike, "CGM.DovirezizJumpstrike"},
    {Skill::Special, "CGM.DovirezizSpecial"},
    {Skill::BlockChance, "CGM.DovirezizBlockchance"},
    {Skill::MagBlock, "CGM.DovirezizMagBlock"},
    {Skill::ArrBlock, "CGM.DovirezizArrBlock"},
};

std::string CGM::GetDovirezizSkillBonusStrForRank(Skill skill, int rank) {
    // Values such as NUM that are no real skill give an empty text instead of a number.
    if (!SkillVars.contains(skill)) return "";

    const std::string value = std::to_string(GetDovirezizSkillBonusValForRank(skill, rank));
    // The unit depends on the skill. A value of 3 reads in English as "+3%" for CritChance, "3
    // shots" for MagAOE, "3 sec." for MagATK and "3%" for the rest.
    switch (skill) {
        case Skill::CritChance: return "+" + value + "%";
        case Skill::MagAOE: return value + " " + G::Loc(MM_Shots, "shots");
        case Skill::MagATK: return value + " " + G::Loc(MM_Seconds, "sec.");
        default: return value + "%";
    }
}

CGM::SkillTexts CGM::GetSkillNameAndDesc(int player, CharClass charClass, Skill skill) {
    // The references point into the constant tables, so nothing is copied before localising. The
    // player is passed on because descriptions such as the storm's contain {A} and {B}, which
    // stand for keys.
    const auto& [name, desc] = TextsOf(charClass, skill);
    return {G::Loc(name.l, name.s, KeyLocalizationType::Remappable, player),
            G::Loc(desc.l, desc.s, KeyLocalizationType::Remappable, player)};
}
