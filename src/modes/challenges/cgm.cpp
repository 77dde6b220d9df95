/*
 * Scales damage by level in the Challenges mode, converts story protections, prepares new saves
 * and picks the enemies of a wave. The damage functions multiply a base value by a level
 * multiplier, taken from a fighter where one is at hand and from LevelSettings otherwise. Nothing
 * is remembered between calls: results go back to the caller or into the record passed in.
 */
#include "modes/challenges/cgm.h"

#include "characters/char_controller.h"
#include "combat_data/hit_flags.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "modes/challenges/in_challenges.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"

namespace {

// Points at level 30.
constexpr float EXTRA_DAMAGE_TO_PLAYERS = 16;
constexpr float FIRE_TICK = 15;
constexpr float POISON_TICK = 10;
constexpr float LANDING_DAMAGE = 20;

/// However well protected, a player loses this percentage of a life bar to every hit.
constexpr float LEAST_DAMAGE = 5;

constexpr int FIRST_DOVIREZIZ_POWER = 4;

// Rounds up, so a cut below 100 percent never turns a positive hit into 0: 25 percent off 65 gives
// 48.75 and so 49.
int CutBySkill(int damage, const CharController& victim, CGM::VezidevudaSkills skill) {
    const auto percent = static_cast<float>(CGM::GetDovirezizSkillBonus(*victim.pdata, skill));
    return CeilToInt((1 - percent / 100) * static_cast<float>(damage));
}

int PercentToPoints(int percent) {
    // Multiplied first, so that an odd percentage gives an exact half and rounds to the even neighbour.
    return RoundToInt(static_cast<float>(percent) * 0.5f * G::LIFE_MULT / 100);
}

// Replaces whatever points the player had with one for each branch.
void GrantFirstDovirezizPoints(PersData& player) {
    player.proc.DovirezizPoints.assign(CGM::NUM_BRANCHES, 1);
    player.proc.DovirezizPower = FIRST_DOVIREZIZ_POWER;
}

}  // namespace

// Levels below 30 count as 30. Within a stage the factor grows evenly, and each new stage adds a
// step of 0.5: level 45 gives 1.5, level 59 about 1.97, level 60 already 2.5.
float CGM::CalculateLevelMultiplier(int level) {
    if (!InChallenges()) return 1;
    const float stages = static_cast<float>(std::max(level, LEVELS_PER_STAGE)) / LEVELS_PER_STAGE;
    return stages + (std::floor(stages) - 1) * 0.5f;
}

int CGM::CalcNPCDmg(int unscaledDmg, Ref<CharController> attacker, Ref<CharController> victim,
                    HitFlags flags) {
    // With a multiplier of 2.5, a base of 10 becomes 25. A victim that is not a player takes just
    // that, without skills or protections.
    const float multiplier = attacker->GetLevelMultiplier();
    int damage = FloorToInt(static_cast<float>(unscaledDmg) * multiplier);
    if (!victim->IsPlayer) return damage;

    const bool arrow = HasFlag(flags, HitFlags::Arrow);
    const bool magic = HasFlag(flags, HitFlags::Magic);
    damage += FloorToInt(multiplier * EXTRA_DAMAGE_TO_PLAYERS);
    // Percentages are cut before points are subtracted, and the order matters. A player's 25 plus
    // the extra 40 make 65; a 25 percent arrow skill leaves 49, and 9 points of block leave 40.
    // Subtracting first would give 42.
    if (arrow) damage = CutBySkill(damage, *victim, VezidevudaSkills::ArrBlock);
    if (magic) damage = CutBySkill(damage, *victim, VezidevudaSkills::MagBlock);

    damage -= victim->CalculatedChanceToBlock;
    if (arrow) damage -= RoundToInt(victim->CalculatedArrowProtection);
    if (magic) damage -= RoundToInt(victim->CalculatedMagicProtection);
    return std::max(damage, RoundToInt(LEAST_DAMAGE * victim->LifeMultiplicator));
}

int CGM::CalcScriptDmg(int unscaledDmg) {
    return RoundToInt(static_cast<float>(unscaledDmg) * LevelSettings::GetLevelMultiplier());
}

float CGM::CalcFireDmg() {
    return LevelSettings::GetLevelMultiplier() * FIRE_TICK;
}

float CGM::CalcPoisonDmg() {
    return LevelSettings::GetLevelMultiplier() * POISON_TICK;
}

// Uses the victim's own multiplier, not that of the level.
int CGM::FalldownLifePrice(int initialPrice, Ref<CharController> victim) {
    return FloorToInt(static_cast<float>(initialPrice) * victim->GetLevelMultiplier());
}

int CGM::CalcFalldownDmg() {
    return RoundToInt(LevelSettings::GetLevelMultiplier() * LANDING_DAMAGE);
}

int CGM::RecalcOldValue(ArmorAttribute attribute, int value) {
    using enum ArmorAttribute;
    const bool isPercentage =
        attribute == ChanceToBlock || attribute == ArrowProtection || attribute == MagicProtection;
    return isPercentage ? PercentToPoints(value) : value;
}

int CGM::RecalcOldValue(ItemPerk perk, int value) {
    return perk == ItemPerk::ArrowsProtection ? PercentToPoints(value) : value;
}

void CGM::ProcessNewlyCreatedSlot(PersData& record) {
    record.coins = 0;
    record.currentScene = "ZeruCampLevel";
    record.journal.clear();
    record.currentQuests.clear();
    record.currentQuestsStatuses.clear();
    GrantFirstDovirezizPoints(record);
    // Player 2's record may be absent; the stage is written to player 1's alone.
    if (record.player2Data) GrantFirstDovirezizPoints(*record.player2Data);
    record.SetVar(VarStage, 1);
}

std::vector<Ref<GameObject>> CGM::GenerateEnemiesArena(int wave, bool elite, int maxcount,
                                                       const std::vector<ScalableNPC>& exceptions) {
    // Waves repeat their bands every 30: wave 31 rolls as band 1, wave 30 as band 0.
    const int band = wave % LEVELS_PER_STAGE;
    std::vector<int> pack =
        ScalableEnemyPackRolls::Roll(band, band % ScalableEnemyPackRolls::NUM_GROUPS, elite);
    // Trims from the end, so the leader stays. Exceptions are dropped afterwards and not replaced,
    // so the result may be shorter than maxcount, or even empty.
    if (maxcount > 0 && std::ssize(pack) > maxcount) pack.resize(maxcount);

    std::vector<Ref<GameObject>> templates;
    for (const int id : pack) {
        // The remainder strips the elite mark from the id and leaves the plain kind.
        const auto kind = static_cast<ScalableNPC>(id % ScalableEnemyPackRolls::ELITE_MARK);
        if (std::ranges::count(exceptions, kind) == 0)
            templates.push_back(QarnResources::GetScalableNPC(kind));
    }
    return templates;
}
