/*
 * Works out the damage of one hit as a chain of integer steps. CalculatePlayerDamage takes a base
 * value for the attack, sends it through the target's protection, and then applies perks,
 * backstab, critical hit, adrenaline and skills. Most steps round their result, so changing their
 * order can change the outcome. The functions keep no state: they read the fighters and return the
 * new damage, and only the critical flag is handed back by reference.
 */
#include "characters/weapon_damage.h"

#include "characters/char_controller.h"
#include "core/rules/mode_rules.h"
#include "engine/base/random.h"
#include "items/weapon_full_desc.h"

namespace WeaponDamage {
namespace {

using Skill = VezidevudaSkills;

constexpr float CRITICAL_FACTOR = 2.5f;
constexpr int THROWN_BODY_DAMAGE = 20;
constexpr int MIN_TACKLE_ON_ARCHER = 5;

int TackleDamage(const CharController& attacker, const CharController& target) {
    const int base = attacker.WeaponValue(WeaponAttribute::BaseDmg);
    // A base of 50 gives 25, or floor(7.5) = 7 against an archer; a base of 20 would give an
    // archer 3, so the minimum of 5 applies. Juggernaut multiplies after that minimum.
    const int damage = target.CharacterClass == CharClass::Archer
                           ? std::max(MIN_TACKLE_ON_ARCHER, FloorToInt(0.15f * base))
                           : base / 2;
    return attacker.ArmorHasPerk(ArmorPerk::Juggernaut) ? RoundToInt(1.5f * damage) : damage;
}

int BaseDamage(const CharController& attacker, const CharController& target, int attackID, HitFlags flags) {
    const int base = attacker.WeaponValue(WeaponAttribute::BaseDmg);
    const int jump = attacker.WeaponValue(WeaponAttribute::JumpDmg);
    switch (attackID) {
        case AttackId::JumpStrike: return jump;
        case AttackId::Superstrike: return attacker.WeaponValue(WeaponAttribute::SuperstrikeDmg);
        case AttackId::SlideStrike:
        case AttackId::Strike4: return 2 * base;
        case AttackId::Strike1:
        case AttackId::Strike2:
        case AttackId::Strike3: {
            // The two flags multiply: a base of 10 becomes 25 as a riposte, and 50 if it is an
            // advance strike as well.
            const int damage = HasFlag(flags, HitFlags::Riposte) ? FloorToInt(2.5f * base) : base;
            return HasFlag(flags, HitFlags::AdvanceStrike) ? 2 * damage : damage;
        }
        case AttackId::Block1:
        // A block does damage just with a book, where StrikeCommand turns the attack key into
        // Block1.
        case AttackId::Block2: return attacker.Wields(WeaponSkin::Book) ? base : 0;
        case AttackId::FallStrike:
            return attacker.CharacterClass == CharClass::Archer ? jump : FloorToInt(1.5f * jump);
        case AttackId::Tackle: return TackleDamage(attacker, target);
        case AttackId::DodgeStrike: return CeilToInt(1.5f * base);
        case AttackId::ThrownBody: {
            // The weapon plays no part here. A level multiplier of 1.5 gives 30, or 60 with
            // Empowered.
            const int damage = FloorToInt(attacker.GetLevelMultiplier() * THROWN_BODY_DAMAGE);
            return attacker.ArmorHasPerk(ArmorPerk::Empowered) ? 2 * damage : damage;
        }
        default: return 0;
    }
}

int WithPerks(const CharController& attacker, int damage, int attackID) {
    using enum Perks;
    const auto has = [&](Perks perk) { return attacker.PerkAllowed(perk); };
    const auto only = [&](int id) { return attackID == id; };

    // Each of these four lines tests a different attack, so at most one applies. A dodge strike of
    // 15 becomes ceil(37.5) = 38 with its upgrade.
    if (only(AttackId::JumpStrike) && (has(War_JumpstrikeUpgrade) || has(Rog_JumpstrikeUpgrade))) damage *= 2;
    if (only(AttackId::Superstrike) && has(Rog_SuperstrikeBuff)) damage = CeilToInt(1.5f * damage);
    if (only(AttackId::Strike4) && (has(War_FinisherUpgrade) || has(Rog_FinisherUpgrade))) damage *= 2;
    if (only(AttackId::DodgeStrike) && has(Rog_EvadeStrikeUpgrade)) damage = CeilToInt(2.5f * damage);

    // The augmented weapon multiplies on top of an attack's own upgrade.
    const bool augmented = (AttackId::IsComboStrike(attackID) || AttackId::IsBlock(attackID)) &&
                           attacker.HasEffect(CharacterEffect::WeaponAugmented);
    return augmented ? CeilToInt(1.5f * damage) : damage;
}

int WithSkillOfAttack(const CharController& attacker, int damage, int attackID) {
    if (attackID == AttackId::JumpStrike || attackID == AttackId::FallStrike) {
        return WithSkills(attacker, damage, {Skill::Jumpstrike});
    }
    if (attackID == AttackId::Superstrike) return WithSkills(attacker, damage, {Skill::Special});
    // Attacks outside these groups, such as tackles, blocks and thrown bodies, get no skill bonus.
    const bool withBlade = AttackId::IsComboStrike(attackID) || attackID == AttackId::SlideStrike ||
                           attackID == AttackId::DodgeStrike;
    return withBlade ? WithSkills(attacker, damage, {Mastery(attacker)}) : damage;
}

}  // namespace

// Worked example for Strike1 with a base of 10: 80 percent protection leaves 8, a backstab makes
// 12, a critical hit 30, adrenaline at 1.5 makes 45, and a mastery bonus of 20 percent ends at 54.
int CalculatePlayerDamage(const CharController& attacker, const CharController& target, int attackID,
                          HitFlags hitFlags, int enemyHealthType, bool faceCondition,
                          const AttackCollision& acol, bool& critical) {
    const bool superstrike = attackID == AttackId::Superstrike;
    const bool mainAttack = superstrike || AttackId::IsComboStrike(attackID);

    int damage = acol.GetBaseDamageOverride();
    // A negative override means that there is none; 0 is a valid override and stays 0.
    if (damage < 0) damage = BaseDamage(attacker, target, attackID, hitFlags);
    damage = ThroughProtection(attacker, damage, enemyHealthType, superstrike);
    damage = WithPerks(attacker, damage, attackID);
    // A false faceCondition is what lets the backstab perk count.
    if (mainAttack && !faceCondition && attacker.WeaponHasPerk(WeaponPerk::Backstab))
        damage = RoundToInt(1.5f * damage);
    damage = RollCritical(attacker, damage, critical);
    if (mainAttack) damage = WithAdrenaline(attacker, damage);
    return WithSkillOfAttack(attacker, damage, attackID);
}

int ThroughProtection(const CharController& attacker, int damage, int healthType, bool piercing) {
    float percent = 100;
    attacker.CalcDmgPerc(healthType, percent);
    // A piercing hit raises 40 percent to 100 and leaves 150 alone. At 0 or below nothing is
    // raised, so an immune target stays immune.
    if (piercing && percent > 0) percent = std::max(percent, 100.f);
    return FloorToInt(damage * percent / 100);
}

int RollCritical(const CharController& attacker, int damage, bool& critical) {
    // The flag is written on every call, so its earlier value is lost.
    critical = Random::Range(0, 99) < attacker.CalcCriticalChance(attacker.Weapon(), attacker.Item());
    return critical ? FloorToInt(CRITICAL_FACTOR * damage) : damage;
}

int WithAdrenaline(const CharController& attacker, int damage) {
    if (attacker.hitStreak < attacker.GetAdrenalineMax()) return damage;
    // The 2 becomes a float beside 1.5f, so both cases are rounded down alike: 7 gives 14 with the
    // perk and 10 without.
    return FloorToInt(damage * (attacker.WeaponHasPerk(WeaponPerk::Adrenaline) ? 2 : 1.5f));
}

int WithSkills(const CharController& attacker, int damage, std::initializer_list<Skill> skills) {
    if (!ModeRules::Current().DovirezizInPlay() || !attacker.pdata) return damage;
    float factor = 1;
    // Bonuses add up before they multiply: 10 and 20 percent give a factor of 1.3, which turns 50
    // into 65.
    for (const Skill skill : skills) factor += Dovireziz::Bonus(*attacker.pdata, skill) / 100.f;
    return RoundToInt(factor * damage);
}

Skill Mastery(const CharController& attacker) {
    const WeaponFullDesc* weapon = attacker.Weapon();
    // Without a weapon the bonus of Wpn1 is used.
    return weapon ? Dovireziz::MasteryOf(weapon->Skin) : Skill::Wpn1;
}

}  // namespace WeaponDamage
