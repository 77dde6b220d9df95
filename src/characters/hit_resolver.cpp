/*
 * Carries one offered hit from the first check to its consequences. Resolve drops a swing the
 * target has already taken, lets the target's own handler consume it, then finds the attack's
 * entry and tries deflection, absorption and blocking before Land applies it. Later steps read
 * what earlier ones stored: healthType is taken before the damage, DealDamage sets critical and
 * unitPassed, and DecideKnockdown fills knockdown for React and the elements. The order therefore
 * matters, as damage changes the target these steps look at. The outcome leaves through reaction,
 * which the caller holds by reference.
 */
#include "characters/hit_resolver.h"

#include "camera_fx/fx_params.h"
#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "characters/inclined_physics.h"
#include "combat_data/data_set.h"
#include "core/level_events.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/rules/dovireziz_skills.h"
#include "core/rules/mode_rules.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "items/item_full_desc.h"
#include "items/weapon_full_desc.h"

namespace {

constexpr float CUE_VOLUME = 0.2f;
constexpr int ABSORBED_POINTS = 20;
constexpr float BLOCK_PUSH = 1.5f;
constexpr float BLOCK_STUN_SECONDS = 3;
constexpr int SUPERSTRIKE_EXP = 5;
constexpr int LONG_HURT = 3;
constexpr int MAGIC_SHIELD_FLASH = 0;
constexpr int TEMPORARY_SHIELD_FLASH = 1;
constexpr float HEAD_FORCE = 12;
constexpr float HEAD_SCATTER = 6;

constexpr int ELEMENT_CHANCE = 10;
constexpr float BURN_SECONDS = 3;
constexpr float SHOCK_SECONDS = 2;
constexpr float POISON_SECONDS = 60;
constexpr float MAX_POISON_ON_PLAYER = 15;
constexpr float ENEMY_POISON_SECONDS = 10;
constexpr int SOULCATCHER_HEALING = 3;

bool Chance(int in, int of) {
    return Random::Range(0, of) < in;
}

// Zero or less means that no duration was given: SecondsOr(0, 3) is 3, SecondsOr(1.5, 3) is 1.5.
float SecondsOr(float given, float usual) {
    return given > 0 ? given : usual;
}

}  // namespace

bool HitResolver::Resolve() {
    reaction = HitReaction::Hit;
    // One stored number is enough because of the >=: once id 12 has been received, 12 and anything
    // lower are refused. Ids below 1 are unnumbered and skip this test.
    if (hit.gAttackID >= 1 && target.lastReceivedAttackGlobalID >= hit.gAttackID) return false;
    // Runs before the lookup, so the handler sees the flags as the attack sent them, and it can
    // consume even an attack that has no entry.
    if (IsConsumed()) return true;

    const AttackCollision* tabled =
        hit.attackOverride ? &*hit.attackOverride : DataSet::FindAttack(hit.weaponID, hit.attackID);
    if (!tabled) return false;
    healthType = target.GetCurrentHealthType();
    entry = *tabled;
    // From here on Has() also sees the properties set in the entry. Deflection, absorption and
    // blocking all ask for flags, so the merge has to come first.
    hit.flags |= entry.HitFlags();
    if (target.status == CharStatus::Carrier && target.CarrierAllowDrop)
        SendToLevel("CarrierDropEvent", &target);

    // Returns false as a miss does, but with a reaction of its own. The id is not remembered.
    if (IsDeflected()) {
        reaction = HitReaction::Deflected;
        target.PlayBattleSound(AttackId::Strike1, BattleSound::Block);
        return false;
    }
    if (target.IsOutOfReach() || target.IgnoresHits() || target.IsDead()) return false;
    // Absorption is tried before blocking, and success in either keeps Land from running.
    if (!TryAbsorb() && !TryBlock()) Land();
    return true;
}

bool HitResolver::FacesAttacker() const {
    return target.Faces(hit.attackDir);
}

bool HitResolver::ByPlayer() const {
    return hit.attacker && hit.attacker->IsPlayer;
}

void HitResolver::Remember() {
    // An unnumbered hit must not reopen the target to a swing that has already landed.
    target.lastReceivedAttackGlobalID = std::max(target.lastReceivedAttackGlobalID, hit.gAttackID);
}

bool HitResolver::IsConsumed() {
    if (!target.OnReceiveHit(hit.attacker, hit.weaponID, hit.attackID, hit.gAttackID, hit.attackDir,
                             hit.flags, reaction)) {
        return false;
    }
    // A consumed hit never reaches Land, so the attacker has to be told here.
    if (hit.attacker) hit.attacker->OnHitResult(reaction);
    Remember();
    return true;
}

// Works only from the front; the same projectile from behind goes on to the absorb and block
// checks.
bool HitResolver::IsDeflected() const {
    return Has(HitFlags::Projectile) && target.IsDeflecting && FacesAttacker() &&
           (target.CanDeflectArrows || target.PerkAllowed(Perks::War_Deflect) ||
            target.PerkAllowed(Perks::Rog_Deflect));
}

bool HitResolver::TryAbsorb() {
    if (!Has(HitFlags::Projectile) || !Has(HitFlags::Magic) || !target.ArmorHasPerk(ArmorPerk::Absorbent))
        return false;
    if (!Chance(3, 4)) return false;

    // The gain is limited to the gap between TempShields and one life unit. At a multiplier of 1.5
    // the offer is 30, but with a life unit of 100 and 80 shields only 20 are added. With no gap
    // left nothing is added, yet the projectile is still swallowed.
    const int points = std::min(FloorToInt(target.GetLevelMultiplier() * ABSORBED_POINTS),
                                target.LifeUnit() - target.TempShields);
    if (points >= 1) target.AddShield(points);
    QarnResources::PlaySound(LibSoundEffect::CrystalPickup, CUE_VOLUME);
    return true;
}

bool HitResolver::InBlockPosture() const {
    return target.status == CharStatus::Blocking ||
           (target.CurrentAnimationHash == CharStates::AnimationHash_JumpStrike &&
            target.PerkAllowed(Perks::Rog_JumpStrikeBlock));
}

bool HitResolver::PostureStopsIt() const {
    // No posture stops these three kinds, whatever the perks; only luck can still turn them into a
    // block.
    if (!InBlockPosture() ||
        IsOneOf(hit.attackID, {AttackId::FallStrike, AttackId::DodgeStrike, AttackId::ThrownBody})) {
        return false;
    }
    const bool heavy = hit.attackID == AttackId::Strike4;
    const bool blocksArrows = target.CanBlockArrows || target.PerkAllowed(Perks::War_BlockArrows);

    // This perk replaces the ordinary rules below. A player who has it is covered from behind too,
    // and an unblockable attack gets through only if it is magic. A heavy projectile still needs
    // permission to block arrows.
    if (target.PerkAllowed(Perks::War_BlockReds)) {
        if (!target.IsPlayer && !FacesAttacker()) return false;
        if (Has(HitFlags::Magic) && entry.IsUnblockable()) return false;
        return !(heavy && Has(HitFlags::Projectile)) || blocksArrows;
    }

    if (!FacesAttacker() || entry.IsUnblockable()) return false;
    if (hit.attackID == AttackId::Tackle) return target.CanBlockTackles;
    if (hit.attackID == AttackId::Superstrike) return entry.IsBlockable();
    // Anything lighter than Strike4 is stopped by now, light projectiles included. A melee Strike4
    // breaks the ordinary guard; as a projectile it is stopped by arrow blocking or an augmented
    // weapon.
    if (!heavy) return true;
    return Has(HitFlags::Projectile) && (blocksArrows || target.HasEffect(CharacterEffect::WeaponAugmented));
}

bool HitResolver::LuckStopsIt() const {
    if (target.Invulnerable && target.InvulnerableType == Invulnerability::BlocksHits) return true;
    const bool bySkill = target.pdata && ModeRules::Current().DovirezizInPlay();
    // The skill bonus takes the place of CalculatedChanceToBlock and is not added to it.
    const int chance = bySkill ? Dovireziz::Bonus(*target.pdata, VezidevudaSkills::BlockChance)
                               : target.CalculatedChanceToBlock;
    // Steelback gives hits from behind a second roll, made only when the first one fails.
    return Chance(chance, 99) ||
           (!FacesAttacker() && target.ArmorHasPerk(ArmorPerk::Steelback) && Chance(4, 10));
}

bool HitResolver::TryBlock() {
    // Posture is judged first, so luck is rolled only when posture fails. The answer is kept
    // because timeSinceBlock and OnBlock belong to a deliberate block, while the player's
    // statistics, stamina and streak count lucky ones as well.
    const bool byPosture = PostureStopsIt();
    if (!byPosture && !LuckStopsIt()) return false;

    reaction = HitReaction::Blocked;
    if (byPosture) {
        target.timeSinceBlock = 0;
        if (const auto extension = target.GetExt()) {
            extension->OnBlock(hit.attacker, hit.weaponID, hit.attackID, hit.gAttackID, hit.attackDir,
                               hit.attackOverride);
        }
    }
    if (target.IsPlayer) {
        Persistence::SteamIncreaseStat(SteamStats::Blocks, 1);
        const bool warrior = target.CharacterClass == CharClass::Warrior;
        if (warrior) target.AddStamina(target.WeaponHasPerk(WeaponPerk::Masterful) ? 2 : 1);
        target.AddHitstreak(warrior ? 2 : 1);
    }
    Remember();
    // Asks for the stance again instead of using byPosture: a guard that was beaten but saved by
    // luck is still pushed back and may be stunned. With attackDir at 1 the push is -1.5.
    if (InBlockPosture() && !Has(HitFlags::Projectile)) {
        target.Push(-BLOCK_PUSH * Sign(hit.attackDir));
        if (target.CanBeStunned) RollBlockStun();
    }
    return true;
}

void HitResolver::RollBlockStun() {
    const bool jumpStrike = hit.attackID == AttackId::JumpStrike;
    if (!jumpStrike && !AttackId::IsComboStrike(hit.attackID)) return;
    // A combo strike has half the chance of a jump strike: a StunChancePercent of 30 gives 30 for
    // the jump strike and 15 for the combo.
    if (Chance(jumpStrike ? target.StunChancePercent : target.StunChancePercent / 2, 100)) {
        target.AddEffect(CharacterEffect::Stunned, false, BLOCK_STUN_SECONDS, hit.attacker);
    }
}

void HitResolver::Land() {
    // Changes only what the attacker hears from OnHitResult at the end; the damage below is dealt
    // all the same.
    if (hit.attackID == AttackId::Tackle && target.TackleImmunity) reaction = HitReaction::TackleDeactivate;
    Remember();
    target.DiscardStatuses();
    target.Object().Broadcast("ParentCharacterIsHurt", {}, Delivery::Optional);
    target.LastAttacker = hit.attacker;
    target.OnHit(hit.attackID);
    // Must precede DealDamage, which can use up the shield points that decide whether there is a
    // flash.
    FlashShield();
    if (hit.attacker) {
        Log::Debug("{} recieved hit {} from {} (global id: {})", target.Object().name, hit.attackID,
                   hit.attacker->ID, hit.gAttackID);
    }

    DealDamage();
    target.IncreaseHurtID();
    // Set after IncreaseHurtID so that this value is the one that stays. As 3 is neither 0 nor 1,
    // React picks the long clip.
    if (hit.attackID == AttackId::DodgeStrike && target.CanBeLonghurt) target.actualHurtID = LONG_HURT;
    if (critical && target.IsPlayer) QarnResources::PlaySound(LibSoundEffect::CriticalHit, CUE_VOLUME);
    // Has to follow the damage, because credit for a kill depends on CurrentLife having reached 0.
    if (ByPlayer() && !target.IsPlayer) RewardAttacker();

    DecideKnockdown();
    if (Beheads()) Behead();
    // A beheaded body already plays its own clip, and an enraged target does not flinch unless the
    // hit killed it.
    if (!target.IsBeheaded && (!target.enraged || target.IsDead())) React();

    if (!hit.attacker) return;
    hit.attacker->OnHitResult(reaction);
    // Only living targets that are not enraged can catch an element. A player's attack goes by
    // weapon and entry, another attacker's hit on a player goes by flags, and hits between
    // non-players add nothing here.
    if (target.IsDead() || target.enraged) return;
    if (ByPlayer()) {
        ApplyWeaponElements();
    } else if (target.IsPlayer) {
        ApplyFlagElements();
    }
}

void HitResolver::FlashShield() {
    const bool shielded = healthType == HealthType::Shield;
    if (!shielded && (!target.IsPlayer || target.TempShields + target.CurrentMagicLife <= 0)) return;
    // A hit on the Shield layer gives flash 0 whatever TempShields holds. A player struck on
    // another layer gets flash 1 while TempShields lasts, and 0 if only CurrentMagicLife is left.
    const int flash = !shielded && target.TempShields > 0 ? TEMPORARY_SHIELD_FLASH : MAGIC_SHIELD_FLASH;
    target.Object().Broadcast("SpawnFXEvent", FXParams{flash, hit.attackDir}, Delivery::Optional);
}

void HitResolver::RewardAttacker() {
    // The attacker is used unchecked here; Land calls this only after ByPlayer has confirmed that
    // there is one.
    if (hit.attackID == AttackId::Superstrike) Persistence::AddExp(hit.attacker->PlayerID, SUPERSTRIKE_EXP);
    if (target.CurrentLife == 0) hit.attacker->CreditKill(target);
}

bool HitResolver::KnocksDownByKind() const {
    switch (hit.attackID) {
        case AttackId::JumpStrike:
        case AttackId::Superstrike:
        case AttackId::SlideStrike:
        case AttackId::FallStrike:
        case AttackId::ThrownBody: return true;
        case AttackId::Strike4:
            // The two immunities concern projectiles only, so a melee Strike4 ignores them.
            return !Has(HitFlags::Projectile) ||
                   !(target.ProjectileKnockbackImmunity || target.ArmorHasPerk(ArmorPerk::Smooth));
        case AttackId::Tackle:
            // A tackle without an attacker still knocks down; only an Archer's tackle is too weak
            // for it.
            return !target.TackleImmunity &&
                   !(hit.attacker && hit.attacker->CharacterClass == CharClass::Archer);
        default: return false;
    }
}

void HitResolver::DecideKnockdown() {
    constexpr Knockdown TRIPPED{15, 3};
    constexpr Knockdown STRUCK_DOWN{16, 4};

    const bool offBalance =
        !target.bIsGrounded || IsOneOf(target.status, {CharStatus::Sliding, CharStatus::Tackle});
    // Lost footing outranks everything below. An airborne target gets the smaller launch even from
    // a deadly jump strike, and the early return skips the throw as well.
    if (offBalance && !target.KnockdownImmunity) {
        knockdown = TRIPPED;
        return;
    }
    const bool heavy =
        entry.IsForceKnockdown() || unitPassed || Has(HitFlags::Doublestrike) || KnocksDownByKind();
    // Death knocks the target down in spite of KnockdownImmunity. A living target falls only from
    // a heavy hit and without that immunity.
    if (!target.IsDead() && (!heavy || target.KnockdownImmunity)) return;

    knockdown = STRUCK_DOWN;
    if (hit.attackID == AttackId::JumpStrike && hit.attacker &&
        hit.attacker->PerkAllowed(Perks::Mag_KickThrow)) {
        target.thrower = hit.attacker;
        target.chargedThrow = true;
        // The flying body is an attack of its own; under an old id it would pass through everybody.
        target.IncAttackGID();
    }
}

bool HitResolver::Beheads() const {
    // A character with no severedHead cannot lose its head. CanDecapitate is asked only when there
    // is an attacker.
    return IsOneOf(hit.attackID, {AttackId::Strike1, AttackId::Strike2, AttackId::Strike3}) &&
           target.IsDead() && target.severedHead && (!hit.attacker || hit.attacker->CanDecapitate);
}

void HitResolver::Behead() {
    const Ref<GameObject> neck = target.GetHeadNode();
    const auto head =
        World::Instantiate(target.severedHead, neck->Position(), neck->Rotation(), LevelSettings::SPT());
    // The force acts for one step and is counted in multiples of the head's weight: 12 against
    // attackDir, and up to 6 to either side.
    head->GetComponent<InclinedPhysics>()->AddForce(
        {-HEAD_FORCE * Sign(hit.attackDir), 0, Random::Range(-HEAD_SCATTER, HEAD_SCATTER)});

    // Land tests this straight afterwards and skips React, so a knockdown already decided does not
    // launch the body.
    target.IsBeheaded = true;
    target.Object().Send("OnBeheaded", head, Delivery::Optional);
    target.SpawnHeadBloodfountain(neck);
    target.myAnimator->Play(CharStates::AnimationHash_Decapitated, 0);
    // With control it would collapse in the next step, before the clip has shown anything.
    target.DisableControlEvent();
    for (const Ref<GameObject>& part : target.severedHeadToDisable) {
        if (part) part->SetActive(false);
    }
    target.scheduleDeathScream = false;
}

void HitResolver::React() {
    if (knockdown) {
        // The immune target does not fall back to the Hurt status; it shows no reaction at all.
        if (target.ImmuneToHurtfallStatus) return;
        target.DiscardStatuses();
        // The launch goes the same way as the block push: with attackDir above 0 a speed of 4
        // becomes -4.
        target.Launch(knockdown->force, knockdown->speed * (hit.attackDir > 0 ? -1 : 1), FacesAttacker());
    } else if (!target.ImmuneToHurtStatus) {
        target.SetStatus(CharStatus::Hurt);
        target.myAnimator->Play(target.actualHurtID == 0   ? CharStates::AnimationHash_Hurt0
                                : target.actualHurtID == 1 ? CharStates::AnimationHash_Hurt1
                                                           : CharStates::AnimationHash_HurtLong,
                                0);
    }
}

void HitResolver::ApplyWeaponElements() {
    CharController& attacker = *hit.attacker;
    const WeaponFullDesc* weapon = attacker.Weapon();
    if (!weapon) return;
    // The shield test uses the layer that was struck, the armor test the layer that is current
    // after the damage.
    const bool stoppedByShield =
        healthType == HealthType::Shield && attacker.WeaponValue(WeaponAttribute::DmgToShields) == 0;
    const bool stoppedByArmor = target.GetCurrentHealthType() == HealthType::Armor &&
                                attacker.WeaponValue(WeaponAttribute::DmgToArmor) == 0;
    const bool allowed = !stoppedByShield && !stoppedByArmor;

    const ItemFullDesc* item = attacker.Item();
    const int chance = ELEMENT_CHANCE + (item && item->Perk == ItemPerk::ElementalHit ? item->PerkValue : 0);
    // One roll decides for all perks of the weapon, so Fire and Poison together either both take
    // hold or both fail. A PerkValue of 15 raises the chance from 10 to 25.
    if (Random::Range(0.f, 99.f) < chance && allowed) {
        for (const WeaponPerk perk : weapon->Perks) {
            if (perk == WeaponPerk::Fire) {
                target.AddEffect(CharacterEffect::Burning, true, BURN_SECONDS, hit.attacker);
            } else if (perk == WeaponPerk::Electro && !knockdown) {
                target.AddEffect(CharacterEffect::Electrocuted, true, SHOCK_SECONDS, hit.attacker);
            } else if (perk == WeaponPerk::Poison) {
                target.AddEffect(CharacterEffect::Poisoned, true, POISON_SECONDS, hit.attacker);
            }
        }
    }
    // The healing depends on neither the roll nor the layer, only on a landed hit against a target
    // that is still alive and not enraged.
    if (weapon->HasPerk(WeaponPerk::Dozadiruzuz_Final)) attacker.Heal(SOULCATCHER_HEALING, false);
    if (allowed) ApplyAttackElements();
}

void HitResolver::ApplyAttackElements() {
    if (entry.DoesApplyFire() || Has(HitFlags::ApplyFire)) {
        target.AddEffect(CharacterEffect::Burning, true,
                         SecondsOr(entry.FireDurationOverride(), BURN_SECONDS), hit.attacker);
    }
    // Unlike the weapon's perks these effects need no roll, but a shock is still withheld from a
    // target that is being knocked down.
    if ((entry.DoesApplyElectricity() || Has(HitFlags::ApplyElectricity)) && !knockdown) {
        target.AddEffect(CharacterEffect::Electrocuted, true,
                         SecondsOr(entry.ElectricityDurationOverride(), SHOCK_SECONDS), hit.attacker);
    }
    if (entry.DoesApplyPoison() || Has(HitFlags::ApplyPoison)) {
        // The limit applies to overrides too: on a player the usual 60 seconds become 15, while an
        // override of 8 stays 8.
        const float seconds = SecondsOr(entry.PoisonDurationOverride(), POISON_SECONDS);
        target.AddEffect(CharacterEffect::Poisoned, true,
                         target.IsPlayer ? std::min(seconds, MAX_POISON_ON_PLAYER) : seconds, hit.attacker);
    }
}

// Uses fixed durations and ignores the entry's overrides. The flags include those merged from the
// entry in Resolve, so an attack can get its element from either place.
void HitResolver::ApplyFlagElements() {
    if (Has(HitFlags::ApplyFire))
        target.AddEffect(CharacterEffect::Burning, true, BURN_SECONDS, hit.attacker);
    if (Has(HitFlags::ApplyElectricity))
        target.AddEffect(CharacterEffect::Electrocuted, true, SHOCK_SECONDS, hit.attacker);
    if (Has(HitFlags::ApplyPoison))
        target.AddEffect(CharacterEffect::Poisoned, true, ENEMY_POISON_SECONDS, hit.attacker);
}
