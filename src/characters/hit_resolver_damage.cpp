#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "characters/hit_resolver.h"
#include "characters/weapon_damage.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/cgm_challenges.h"
#include "modes/challenges/in_challenges.h"

namespace {

/// Factors on the damage, by difficulty.
struct DifficultyFactors {
    float dealt, friendlyFire, taken;
};
constexpr std::array<DifficultyFactors, 3> BY_DIFFICULTY{
    {{2.5f, 0.1f, 0.3f}, {1.5f, 0.4f, 0.75f}, {1, 1, 1}}};

constexpr float UNTOUCHABLE_DEALT = 1.5f;
constexpr int UNTOUCHABLE_TAKEN = 10;
/// Added to every hit between non-players in the Challenges mode, times the level multiplier.
constexpr int CHALLENGES_FLAT_DAMAGE = 16;

const DifficultyFactors& Difficulty() {
    return BY_DIFFICULTY.at(Persistence::GetDifficulty());
}

}  // namespace

void HitResolver::DealDamage() {
    int extraUnits = entry.inf.AllowedMaxDmgMod;
    const int tabled = FloorToInt(entry.baseDamage.GetDamageByType(healthType) * G::LIFE_MULT);
    int damage = ByPlayer()        ? PlayerDamage(extraUnits)
                 : target.IsPlayer ? DamageToPlayer(tabled)
                                   : DamageBetweenOthers(tabled);

    if (ByPlayer() && hit.attackID == AttackId::Superstrike && extraUnits == 0) extraUnits = 1;
    if (!Has(HitFlags::Doublestrike)) target.Push(-entry.DoesApplyImpulse() * hit.attackDir);
    if (target.IsPlayer && LevelSettings::IsChallenge(CGMChallenges::Untouchable))
        damage *= UNTOUCHABLE_TAKEN;

    unitPassed = target.RestOfLifeUnit() <= damage;
    target.DoDmg(std::min(damage, DamageCap(extraUnits)), critical);
}

int HitResolver::PlayerDamage(int& extraUnits) {
    const auto extension = hit.attacker->GetExt();
    int damage = extension && Has(HitFlags::Projectile) && Has(HitFlags::PlayerHosted)
                     ? extension->CalculateProjectileDamage(hit.projTypeID, hit.attackID, healthType,
                                                            hit.flags, critical, extraUnits)
                     : WeaponDamage::CalculatePlayerDamage(*hit.attacker, target, hit.attackID, hit.flags,
                                                           healthType, FacesAttacker(), entry, critical);

    damage = RoundToInt(damage * (target.IsPlayer ? Difficulty().friendlyFire : Difficulty().dealt));
    if (target.IsPlayer) Persistence::SteamIncreaseStat(SteamStats::FriendlyFire, 1);
    return LevelSettings::IsChallenge(CGMChallenges::Untouchable) ? RoundToInt(UNTOUCHABLE_DEALT * damage)
                                                                  : damage;
}

int HitResolver::DamageToPlayer(int damage) const {
    if (InChallenges()) {
        damage = hit.attacker ? CGM::CalcNPCDmg(damage, hit.attacker, &target, hit.flags)
                              : CGM::CalcScriptDmg(damage);
    } else {
        if (Has(HitFlags::Arrow)) damage = CeilToInt(target.CalculatedArrowProtection * damage);
        if (Has(HitFlags::Magic)) damage = CeilToInt(target.CalculatedMagicProtection * damage);
    }
    const float factor = Difficulty().taken;
    return factor < 1 ? std::max(1, RoundToInt(factor * damage)) : damage;
}

int HitResolver::DamageBetweenOthers(int damage) const {
    if (!InChallenges()) return damage;

    const float multiplier =
        hit.attacker ? hit.attacker->GetLevelMultiplier() : LevelSettings::GetLevelMultiplier();
    damage = FloorToInt(multiplier * damage) + FloorToInt(multiplier * CHALLENGES_FLAT_DAMAGE);
    if (hit.attacker && hit.attacker->DovirezizPossessed) damage *= 2;
    return Has(HitFlags::Projectile) ? FloorToInt(target.ProjectileDamageMitigation * damage) : damage;
}

int HitResolver::DamageCap(int extraUnits) const {
    if (target.IsPlayer && target.TempShields > 0) return target.TempShields;
    if (target.IsPlayer && target.CurrentMagicLife > 0) return target.CurrentMagicLife;
    return target.RestOfLifeUnit() + extraUnits * target.LifeUnit();
}
