/*
 * Takes in hits and turns damage, healing and shields into changes of a character's life pools.
 * The ReceiveHit variants gather their arguments into one IncomingHit for HitResolver, which is
 * handed the caller's reaction by reference. DoDmg does the work on the pools, and Heal and Spike
 * go through it too, so its last-damage record and its cutting short of stuns apply to them as
 * well. LifeUnit groups life points into the blocks that a hit or a burn can use up.
 */
#include "characters/char_controller.h"
#include "characters/hit_resolver.h"
#include "combat_data/projectile_script.h"
#include "core/g.h"
#include "core/qarn_resources.h"
#include "core/rules/mode_rules.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"

namespace {

constexpr float ENRAGED_MAX_DAMAGE = 5;
constexpr int MAX_SHIELD_UNITS = 3;
constexpr float DAMAGE_NUMBER_SECONDS = 1.5f;

}  // namespace

bool CharController::ReceiveHit(Ref<CharController> charCtrl, int weaponID, int id, int gAttackID,
                                float attackDir, HitFlags hitflags, HitReaction& reaction,
                                const AttackOverride& attackCollisionOverride) {
    return ReceiveHitInternal(charCtrl, weaponID, id, gAttackID, attackDir, hitflags, reaction, 0,
                              attackCollisionOverride);
}

bool CharController::ReceiveHitProjectile(Ref<CharController> charCtrl, int projTypeID, int weaponID, int id,
                                          int gAttackID, float attackDir, HitFlags hitflags,
                                          HitReaction& reaction) {
    return ReceiveHitInternal(charCtrl, weaponID, id, gAttackID, attackDir, hitflags, reaction, projTypeID,
                              {});
}

bool CharController::ReceiveHitProjectile(Ref<CharController> charCtrl, const ProjectileScript& proj,
                                          int weaponID, int id, int gAttackID, float attackDir,
                                          HitFlags hitflags, HitReaction& reaction) {
    return ReceiveHitProjectile(charCtrl, proj.ProjectileTypeID, weaponID, id, gAttackID, attackDir, hitflags,
                                reaction);
}

bool CharController::ReceiveHitInternal(Ref<CharController> charCtrl, int weaponID, int id, int gAttackID,
                                        float attackDir, HitFlags hitflags, HitReaction& reaction,
                                        int projTypeID, const AttackOverride& attackCollisionOverride) {
    const IncomingHit hit{charCtrl,  weaponID, id,         gAttackID,
                          attackDir, hitflags, projTypeID, attackCollisionOverride};
    return HitResolver(*this, hit, reaction).Resolve();
}

void CharController::OnHitResult(HitReaction reaction) {
    if (reaction == HitReaction::Hit) AddHitstreak(1);
}

void CharController::DoDmg(int dmg, bool critical) {
    if (CantBeHurt) dmg = 0;
    // Caps damage only: with a LifeMultiplicator of 2 a hit of 40 becomes 10, while healing of -40
    // is below the cap and passes unchanged.
    if (enraged) dmg = std::min(dmg, RoundToInt(ENRAGED_MAX_DAMAGE * LifeMultiplicator));
    const int before = CurrentLife + CurrentMagicLife + TempShields;

    bool lifePassed = false;
    // One pool takes the whole blow, temporary shields first, then magic life, and what exceeds it
    // is lost: 30 damage against a shield of 10 leaves 0 shield and the life untouched. The
    // reference makes the change land in the chosen pool.
    int& shield = TempShields > 0 ? TempShields : CurrentMagicLife;
    if (dmg > 0 && shield > 0) {
        shield = std::max(0, shield - dmg);
        lifePassed = shield == 0;
    } else {
        const int unitsBefore = CurrentLife / LifeUnit();
        // Negative damage heals through this same line: at 50 of 60 life, -20 gives 70, which the
        // cap turns into 60. The inner min stops a large hit at 0 life.
        CurrentLife = std::min(MaxLife, CurrentLife - std::min(dmg, CurrentLife));
        lifePassed = CurrentLife / LifeUnit() < unitsBefore;
    }
    OnReceiveDmg(before, CurrentLife, lifePassed, IsDead());

    LastDmg = dmg;
    LastDmgTimer = 0;
    LastDmgCritical = critical;
    if (dmg > 0) {
        if (!enraged) hitStreak = 0;
        wasHurt = true;
    }
    // A corpse with empty pools has before at 0, so further hits don't schedule another scream.
    if (!IsPlayer && VoicePitchRange.x > 0 && before > 0 && IsDead()) scheduleDeathScream = true;
    CutShort(CharacterEffect::Stunned);
    CutShort(CharacterEffect::Electrocuted);
    timeSinceGotHit = 0;
}

void CharController::Heal(int points, bool doEffect) {
    DoDmg(IsPlayer && ModeRules::Current().HealingHurts() ? points : -points);
    CurrentLife = std::min(CurrentLife, MaxLife);
    if (doEffect) {
        SpawnFacingEffect(QarnResources::GetParticleSystem(LibParticlesystem::HealParticleSystem),
                          Object().Position());
    }
}

void CharController::AddShield(int points) {
    TempShields =
        std::min(TempShields + points, RoundToInt(MAX_SHIELD_UNITS * LifeMultiplicator * G::LIFE_MULT));
    TempShieldsInertia = TempShields;
}

void CharController::Spike(int /*type*/) {
    // Summed before the shields are wiped, so LastDmg holds the total: 30 life with 20 shield
    // records 50, though only 30 life is there to lose.
    const int everything = CurrentLife + CurrentMagicLife + TempShields;
    // Damage never passes from one pool into the next, so a shield of one point would stop it.
    if (!CantBeHurt && !enraged) TempShields = CurrentMagicLife = 0;
    DoDmg(everything);
}

void CharController::IncreaseHurtID() {
    actualHurtID = ++hurtID % 2;
}

float CharController::CalcCriticalChance(const WeaponFullDesc* weapon, const ItemFullDesc* item) const {
    const int fromWeapon = weapon ? weapon->RollableParams->Get(WeaponAttribute::CritChance) : 0;
    const int fromItem = item && item->Perk == ItemPerk::Clairvoyance ? item->PerkValue : 0;
    return CalculatedCriticalChanceBoost + fromWeapon + fromItem;
}

// For plain life dmgPerc is left as it came, so the caller must set a default first, as TickEffect
// does with 100.
void CharController::CalcDmgPerc(int healthType, float& dmgPerc) const {
    if (healthType == HealthType::Shield) dmgPerc = WeaponValue(WeaponAttribute::DmgToShields);
    if (healthType == HealthType::Armor) dmgPerc = WeaponValue(WeaponAttribute::DmgToArmor);
}

int CharController::GetCurrentHealthType() const {
    // With 2 ShieldPoints and 1 ArmorPoints, 0 or 1 lost blocks give Shield, 2 give Armor, and 3
    // or more give Life.
    const int blocksLost = std::max(0, MaxLife - CurrentLife) / G::LIFE_MULT;
    if (blocksLost < ShieldPoints) return HealthType::Shield;
    return blocksLost < ShieldPoints + ArmorPoints ? HealthType::Armor : HealthType::Life;
}

int CharController::LifeUnit() const {
    // At least 1, because the result is used as a divisor.
    return std::max(1, RoundToInt(LifeMultiplicator * G::LIFE_MULT));
}

int CharController::RestOfLifeUnit() const {
    const int rest = CurrentLife % LifeUnit();
    // A full unit counts as untouched: with a unit of 20, life 50 leaves 10, but life 60 leaves
    // 20, not 0.
    return rest == 0 ? LifeUnit() : rest;
}

bool CharController::GetLastDmg(int& dmg, bool& critical) const {
    const bool recent = LastDmgTimer < DAMAGE_NUMBER_SECONDS;
    dmg = recent ? LastDmg : 0;
    critical = recent && LastDmgCritical;
    return recent;
}
