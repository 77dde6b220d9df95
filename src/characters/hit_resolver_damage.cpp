/*
 * Works out how much a hit takes from the target. DealDamage picks one of three calculations by
 * who strikes whom, lets the game mode adjust the result, and limits it with DamageCap before
 * handing it to DoDmg. On the way it sets critical and unitPassed, which Land reads afterwards.
 */
#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "characters/hit_resolver.h"
#include "characters/weapon_damage.h"
#include "core/g.h"
#include "core/rules/mode_rules.h"
#include "core/save/persistence.h"

namespace {

/// Factors on the damage, by difficulty.
struct DifficultyFactors {
    float dealt, friendlyFire, taken;
};
constexpr std::array<DifficultyFactors, 3> BY_DIFFICULTY{
    {{2.5f, 0.1f, 0.3f}, {1.5f, 0.4f, 0.75f}, {1, 1, 1}}};

const DifficultyFactors& Factors() {
    // The difficulty is the index into the three rows; at() throws if it lies outside them.
    return BY_DIFFICULTY.at(ToInt(Persistence::GetDifficulty()));
}

}  // namespace

void HitResolver::DealDamage() {
    int extraUnits = entry.inf.AllowedMaxDmgMod;
    const int tabled = FloorToInt(entry.baseDamage.GetDamageByType(healthType) * G::LIFE_MULT);
    int damage = ByPlayer()        ? PlayerDamage(extraUnits)
                 : target.IsPlayer ? DamageToPlayer(tabled)
                                   : DamageBetweenOthers(tabled);

    // Has to follow PlayerDamage, which may change extraUnits. A player's superstrike can thus
    // reach at least one unit further.
    if (ByPlayer() && hit.attackID == AttackId::Superstrike && extraUnits == 0) extraUnits = 1;
    if (!Has(HitFlags::Doublestrike)) target.Push(-entry.DoesApplyImpulse() * hit.attackDir);
    if (target.IsPlayer) damage = ModeRules::Current().TakenByPlayer(damage);

    // Compared before DoDmg changes the life, and with the uncapped damage. With life units of
    // 100, 30 left and damage of 180, the unit counts as passed; 30 is dealt without extra units
    // and 130 with one.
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

    // In the first row a hit of 40 becomes 100 against an enemy and 4 against another player.
    damage = RoundToInt(damage * (target.IsPlayer ? Factors().friendlyFire : Factors().dealt));
    if (target.IsPlayer) Persistence::SteamIncreaseStat(SteamStats::FriendlyFire, 1);
    return ModeRules::Current().DealtByPlayer(damage);
}

int HitResolver::DamageToPlayer(int damage) const {
    if (const auto byMode = ModeRules::Current().HitOnPlayer(damage, hit.attacker, target, hit.flags)) {
        damage = *byMode;
    } else {
        // Protection is a factor, rounded up: 10 at 0.75 gives 8, and a taken factor of 0.3 then
        // leaves 2. A value supplied by the mode skips this protection.
        if (Has(HitFlags::Arrow)) damage = CeilToInt(target.CalculatedArrowProtection * damage);
        if (Has(HitFlags::Magic)) damage = CeilToInt(target.CalculatedMagicProtection * damage);
    }
    const float factor = Factors().taken;
    return factor < 1 ? std::max(1, RoundToInt(factor * damage)) : damage;
}

int HitResolver::DamageBetweenOthers(int damage) const {
    return ModeRules::Current().HitBetweenOthers(damage, hit.attacker, target, hit.flags);
}

int HitResolver::DamageCap(int extraUnits) const {
    // A shield takes the whole hit: with 5 points left, damage of 40 is cut to 5 and nothing
    // carries over into life.
    if (target.IsPlayer && target.TempShields > 0) return target.TempShields;
    if (target.IsPlayer && target.CurrentMagicLife > 0) return target.CurrentMagicLife;
    return target.RestOfLifeUnit() + extraUnits * target.LifeUnit();
}
