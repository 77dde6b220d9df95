/*
 * Answers the game's questions about damage, healing and controls while the Challenges mode is on.
 * A single stateless rules object is registered for the mode, and the answers come from three
 * places: the `CGM` formulas, the level's settings and the mission's active challenges. The
 * challenges are looked up on each call, so nothing here has to be reset between missions.
 * Parameters left unnamed are story values that this mode does not use.
 */
#include "modes/challenges/challenges_rules.h"

#include "characters/char_controller.h"
#include "combat_data/hit_flags.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/cgm_challenges.h"

namespace {

constexpr float UNTOUCHABLE_DEALT = 1.5f;
constexpr int UNTOUCHABLE_TAKEN = 10;
/// Added to every hit between non-players, times the level multiplier.
constexpr int FLAT_DAMAGE = 16;

// Must stay above the provider, which is constructed from it: objects in one file are initialised
// in the order they are declared.
const ChallengesRules rules{};
const ModeRules::Provider provider(GameMode::Challenges, rules);

}  // namespace

float ChallengesRules::LevelMultiplier(int level) const {
    return CGM::CalculateLevelMultiplier(level);
}

std::optional<int> ChallengesRules::HitOnPlayer(int damage, Ref<CharController> attacker,
                                                CharController& victim, HitFlags flags) const {
    return attacker ? CGM::CalcNPCDmg(damage, attacker, &victim, flags) : CGM::CalcScriptDmg(damage);
}

int ChallengesRules::HitBetweenOthers(int damage, Ref<CharController> attacker, const CharController& victim,
                                      HitFlags flags) const {
    // Both products are rounded down separately. At a multiplier of 1.3, a hit of 25 gives 32 + 20
    // = 52, where a single rounding would give 53. Doubling for a possessed attacker and then the
    // victim's projectile mitigation apply to that whole sum, flat part included.
    const float multiplier = attacker ? attacker->GetLevelMultiplier() : LevelSettings::GetLevelMultiplier();
    damage = FloorToInt(multiplier * damage) + FloorToInt(multiplier * FLAT_DAMAGE);
    if (attacker && attacker->DovirezizPossessed) damage *= 2;
    return HasFlag(flags, HitFlags::Projectile) ? FloorToInt(victim.ProjectileDamageMitigation * damage)
                                                : damage;
}

int ChallengesRules::DealtByPlayer(int damage) const {
    return LevelSettings::IsChallenge(CGMChallenges::Untouchable) ? RoundToInt(UNTOUCHABLE_DEALT * damage)
                                                                  : damage;
}

int ChallengesRules::TakenByPlayer(int damage) const {
    return LevelSettings::IsChallenge(CGMChallenges::Untouchable) ? damage * UNTOUCHABLE_TAKEN : damage;
}

float ChallengesRules::BurningTick(float) const {
    return CGM::CalcFireDmg();
}

float ChallengesRules::PoisonTick(float) const {
    return CGM::CalcPoisonDmg();
}

int ChallengesRules::FallPrice(int story, Ref<CharController> victim) const {
    return CGM::FalldownLifePrice(story, victim);
}

int ChallengesRules::ThrowLanding(int) const {
    return CGM::CalcFalldownDmg();
}

bool ChallengesRules::HealingHurts() const {
    return LevelSettings::IsChallenge(CGMChallenges::NoHeal);
}

bool ChallengesRules::SuperstrikesCostLife() const {
    return LevelSettings::IsChallenge(CGMChallenges::NoSignatures);
}

bool ChallengesRules::ControlsSwapped() const {
    return LevelSettings::IsSwapmode();
}

int ChallengesRules::PotionTier(int tier) const {
    // Each stage goes through the three potions again.
    return tier % CGM::LEVELS_PER_STAGE;
}
