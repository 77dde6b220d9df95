#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/rules/dovireziz_skills.h"
#include "engine/scene/ref.h"
#include "items/char_class.h"
#include "items/equipment_types.h"
#include "modes/challenges/scalable_npc.h"

class CharController;
class GameObject;
struct PersData;
enum class HitFlags : int;

/// The rules of the Challenges mode.
class CGM {
public:
    static constexpr int LEVELS_PER_STAGE = 30;

    /// The mode's one scaling factor: 1 up to level 30, 2.5 at 60, 4 at 90. Always 1 in the other modes.
    static float CalculateLevelMultiplier(int level);

    /// A computer-controlled attacker's hit, after the victim's skills and protections.
    static int CalcNPCDmg(int unscaledDmg, Ref<CharController> attacker, Ref<CharController> victim,
                          HitFlags flags);
    /// A hit that has no attacker.
    static int CalcScriptDmg(int unscaledDmg);
    /// The bases of one tick.
    static float CalcFireDmg();
    static float CalcPoisonDmg();
    /// What falling off the level costs.
    static int FalldownLifePrice(int initialPrice, Ref<CharController> victim);
    /// What landing after a throw costs.
    static int CalcFalldownDmg();
    /// Turns the protection percentages of story equipment into points; other values stay.
    static int RecalcOldValue(ArmorAttribute attribute, int value);
    static int RecalcOldValue(ItemPerk perk, int value);

    /// The Dov'Ireziz skills, three to a branch. Their values live with the fighters, who use them.
    using VezidevudaSkills = ::VezidevudaSkills;

    static constexpr int NUM_SKILLS = ToInt(VezidevudaSkills::NUM);
    static constexpr int NUM_BRANCHES = 4;
    static constexpr int SKILLS_PER_BRANCH = 3;
    static constexpr int MAX_SKILL_RANK = Dovireziz::MAX_SKILL_RANK;
    static constexpr float MAX_DOVIREZIZ_BAR = Dovireziz::MAX_BAR;

    // Save variables, all in player 1's record. Player 2's ranks and points end in "_p1".
    static constexpr const char* VarStage = "CGM.Stage";
    /// Followed by the number of the branch.
    static constexpr const char* VarDovirezizPoints = "CGM.DovirezizPoints";
    /// One value for both players.
    static constexpr const char* VarDovirezizPower = "CGM.DovirezizPower";
    /// The variable that holds each skill's rank.
    static const std::map<VezidevudaSkills, std::string> SkillVars;

    static int GetMaxDovirezizBarInt() { return Dovireziz::MaxBarInt(); }
    static int GetDovirezizSkillBonusValForRank(VezidevudaSkills skill, int rank) {
        return Dovireziz::BonusForRank(skill, rank);
    }
    static std::string GetDovirezizSkillBonusStrForRank(VezidevudaSkills skill, int rank);
    /// The bonus at the rank that this player has reached.
    static int GetDovirezizSkillBonus(const PersData& player, VezidevudaSkills skill) {
        return Dovireziz::Bonus(player, skill);
    }
    /// The mastery that strengthens a weapon family.
    static VezidevudaSkills MasteryOf(WeaponSkin skin) { return Dovireziz::MasteryOf(skin); }

    struct SkillTexts {
        std::string name;
        std::string desc;
    };
    /// In the current language, with that player's keys.
    static SkillTexts GetSkillNameAndDesc(int player, CharClass charClass, VezidevudaSkills skill);

    /// Turns player 1's record into the start of a Challenges game. Levels and equipment stay.
    static void ProcessNewlyCreatedSlot(PersData& record);
    /// The templates of one wave's enemies, leader first. A `maxcount` of 0 or less is no limit. Making the
    /// leader of an elite pack elite is up to the caller.
    static std::vector<Ref<GameObject>> GenerateEnemiesArena(int wave, bool elite, int maxcount = 0,
                                                             const std::vector<ScalableNPC>& exceptions = {});
};
