/*
 * Resolves one hit frame of an attack. The constructor picks a collision entry, from the override
 * or the moveset's table; Run fits its box to a player's weapon, casts it and passes what it
 * touches to Offer, which chooses how an object, a breakable or a character is asked to take the
 * hit. The outcomes gather in `hitSomething` and `blocked`, which Finish reads after the last
 * target, so there is one sound per sweep. Neither flag is reset and the box is stretched in
 * place, so each hit frame needs a new AttackSweep.
 */
#include "characters/attack_sweep.h"

#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "characters/inclined_physics.h"
#include "combat_data/data_set.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/breakable_object.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "items/weapon_full_desc.h"

namespace {

// Hardly more than zero, so the box cast works as an overlap test at one place.
constexpr float SWEEP_DISTANCE = 0.001f;
constexpr float DEBUG_BOX_SECONDS = 0.2f;
constexpr float ADVANCE_CRITICAL_BONUS = 5;
constexpr float BOOK_PUSH = 2;
/// A hit leaves a stain when a roll below the first number is below the second.
constexpr int STAIN_ROLLS = 25;
constexpr int STAINING_ROLLS = 10;
constexpr float DIVE_BOUNCE_FORCE = 25;
constexpr float DIVE_BOUNCE_PUSH = 5;

// Keeps what `id` loses: the constructor turns these attacks into Strike1, and afterwards the flag
// alone tells them apart.
HitFlags FlagOfSpecialStrike(int id) {
    switch (id) {
        case AttackId::Advance: return HitFlags::AdvanceStrike;
        case AttackId::Riposte: return HitFlags::Riposte;
        case AttackId::Doublestrike:
        case AttackId::DoublestrikeBack: return HitFlags::Doublestrike;
        default: return HitFlags::None;
    }
}

/// Short weapons lose less than their reach says: 0.7 becomes 0.8.
float SoftenShortReach(float reach) {
    // Maps 0.7 to 1 evenly onto 0.8 to 1, so both branches meet at 1. A reach of 0.85 gives 0.15 /
    // 0.3 * 0.2 + 0.8 = 0.9.
    return reach < 1 ? (reach - 0.7f) / 0.3f * 0.2f + 0.8f : reach;
}

}  // namespace

// `entry` is a copy, so stretching the box leaves the table untouched. The lookup uses the raw
// `attackID`, before it is folded into Strike1. The override is held by reference and must outlive
// the sweep.
AttackSweep::AttackSweep(CharController& attacker, int attackID, const AttackOverride& colOverride,
                         HitFlags hitFlags)
    : attacker(attacker),
      colOverride(colOverride),
      tabled(colOverride ? &*colOverride : DataSet::FindAttack(attacker.CurrentWeapon, attackID)),
      entry(tabled ? *tabled : AttackCollision{}),
      id(attackID >= AttackId::Advance ? AttackId::Strike1 : attackID),
      flags(hitFlags | FlagOfSpecialStrike(attackID)) {}

CastHits AttackSweep::Cast(const CharController& fighter, const Vec3& offset, const Vec3& halfExtents) {
    const Vec3 center = fighter.Object().Position() + Vec3(offset.x * fighter.Facing(), offset.y, offset.z);
    const Quat rotation = LevelSettings::SPT()->Rotation();
    if (LevelSettings::Instance->DebugHitboxVis && Persistence::Instance->debugMode) {
        const auto box = World::Instantiate(Template("fx/hit_box"), center, rotation);
        // The extents are half sizes, so the full box is twice as large.
        box->SetLocalScale(2.f * halfExtents);
        World::DestroyAfter(box, DEBUG_BOX_SECONDS);
    }
    return Physics::BoxCast(center, halfExtents, rotation, fighter.Facing() * Axis::Right, SWEEP_DISTANCE);
}

void AttackSweep::Run(bool processRange) {
    // An attack without an entry stops here: it does not become the last attack, and it makes no
    // sound.
    if (!tabled) return;
    attacker.lastAttackID = id;
    if (processRange && attacker.IsPlayer) FitBoxToWeapon();

    const float criticalBonus = HasFlag(flags, HitFlags::AdvanceStrike) ? ADVANCE_CRITICAL_BONUS : 0;
    // Raised just for the hits of this sweep and taken back after the loop. Leaving between the
    // two lines would make the bonus permanent.
    attacker.CalculatedCriticalChanceBoost += criticalBonus;
    for (const CastHit& hit : Cast(attacker, entry.position, entry.size)) {
        if (hit.collider && &hit.collider->Object() != &attacker.Object()) Offer(hit.collider->Object());
    }
    attacker.CalculatedCriticalChanceBoost -= criticalBonus;
    Finish();
}

// Scales the centre and the half width together, so the box grows forward from the fighter. With a
// reach of 1.2, a centre at 1 and a half width of 0.5 become 1.2 and 0.6, and the far edge moves
// from 1.5 to 1.8.
void AttackSweep::FitBoxToWeapon() {
    const WeaponFullDesc* weapon = attacker.Weapon();
    const bool withWeapon = weapon && !IsOneOf(id, {AttackId::Strike4, AttackId::FallStrike, AttackId::Tackle,
                                                    AttackId::ThrownBody});
    const bool fromWeapon = withWeapon && entry.IsAffectReach() &&
                            (!HasFlag(flags, HitFlags::AdvanceStrike) || attacker.RangeAffectsAdvanceStrike);
    // The superstrike's box depends on the weapon's skin, and must be in place before the reach
    // scales it.
    if (withWeapon && id == AttackId::Superstrike) {
        entry.position = QarnResources::GetSpecialStrikeAnimationOffset(weapon->Skin);
        entry.size = QarnResources::GetSpecialStrikeAnimationSize(weapon->Skin);
    }

    float reach = fromWeapon ? weapon->UnrollableParams->Get(WeaponAttribute::Reach) : 1;
    if (const auto extension = attacker.GetExt()) extension->ProcessRange(fromWeapon, id, reach);
    reach = SoftenShortReach(reach);
    entry.position.x *= reach;
    entry.size.x *= reach;
}

// The order decides for objects with several of these components: a hittable ActiveObject comes
// first, then a breakable, which only players can strike, then a character. An ActiveObject that
// is not hittable falls through to the later cases.
void AttackSweep::Offer(GameObject& object) {
    // An attacker at x 2 striking an object at x 5 gives -1, a hit from the left.
    const float attackDir = Sign(attacker.Object().Position().x - object.Position().x);
    if (const auto active = object.GetComponent<ActiveObject>(); active && active->Hittable) {
        HitObject(*active, attackDir);
    } else if (const auto breakable = object.GetComponent<BreakableObject>();
               breakable && attacker.IsPlayer) {
        hitSomething |= breakable->OnWpnHit(attacker.currentAttackGlobalID, static_cast<int>(attackDir));
    } else if (const auto target = object.GetComponent<CharController>(); target && MayHit(*target)) {
        HitCharacter(*target, attackDir);
    }
}

void AttackSweep::HitObject(ActiveObject& object, float attackDir) {
    HitReaction reaction = HitReaction::Hit;
    if (object.ReceiveHit(attacker.ID, attacker.CurrentWeapon, id, attacker.currentAttackGlobalID, attackDir,
                          reaction)) {
        attacker.ForceSetLastTarget(&object);
        // There is no character to push, so even the wielder of a book recoils.
        if (IsOneOf(reaction, {HitReaction::Blocked, HitReaction::TackleDeactivate})) Recoil(attackDir, {});
    } else if (!hitSomething) {
        return;
    }
    ShowHit(object.Object(), reaction, object.hitPrefabOverride);
}

// A tackle or a friendly-fire entry overrides the sides, but not the target's state or the ban in
// MayAttack.
bool AttackSweep::MayHit(const CharController& target) const {
    const bool sidesAllow = attacker.IsHostileTo(target) || id == AttackId::Tackle || entry.IsFriendlyFire();
    return sidesAllow && target.IsAttackable() && attacker.MayAttack(target);
}

void AttackSweep::HitCharacter(CharController& target, float attackDir) {
    // Starts as a plain hit; ReceiveHit may replace it, and the steps below depend on the result.
    HitReaction reaction = HitReaction::Hit;
    if (!target.ReceiveHit(&attacker, attacker.CurrentWeapon, id, attacker.currentAttackGlobalID, attackDir,
                           flags, reaction, colOverride)) {
        return;
    }
    // Comes before the reaction is examined, so a blocked strike earns stamina too.
    if (attacker.CharacterClass == CharClass::Rogue) RewardRogue();
    if (!target.IsPlayer) attacker.ForceSetLastTarget(&target);
    if (IsOneOf(reaction, {HitReaction::Blocked, HitReaction::TackleDeactivate})) Recoil(attackDir, &target);
    ShowHit(target.Object(), reaction, target.hitPrefabOverride);
    if (reaction != HitReaction::Hit) return;

    if (id == AttackId::JumpStrike && attacker.IsPlayer)
        Persistence::SteamIncreaseStat(SteamStats::Airstrikes, 1);
    const int roll = Random::Range(0, STAIN_ROLLS);
    // The same roll is passed on, so SpawnBloodstain receives 0 to 9 here.
    if (roll < STAINING_ROLLS && target.bloodstainDecal) attacker.SpawnBloodstain(&target, roll);
}

void AttackSweep::RewardRogue() {
    const bool evasive = id == AttackId::SlideStrike || id == AttackId::DodgeStrike;
    if (!evasive && id != AttackId::JumpStrike && !HasFlag(flags, HitFlags::Doublestrike)) return;
    // Each perk adds its bool as one point: a slide strike with both gives 3, a jump strike with
    // both gives 2, since Graceful counts for evasive strikes alone.
    attacker.AddStamina(1 + attacker.WeaponHasPerk(WeaponPerk::Masterful) +
                        (evasive && attacker.WeaponHasPerk(WeaponPerk::Graceful)));
}

// Acts once per global attack, so three blockers push the attacker back once. Both pushes separate
// the pair: with `attackDir` -1 the attacker, on the left, gets -3.5, or with a book the target
// gets +2.
void AttackSweep::Recoil(float attackDir, Ref<CharController> target) {
    if (attacker.currentAttackGlobalID == attacker.lastBlockedGlobalAttackID) return;
    Log::Debug("Last blocked {}, current {}", attacker.lastBlockedGlobalAttackID,
               attacker.currentAttackGlobalID);
    attacker.lastBlockedGlobalAttackID = attacker.currentAttackGlobalID;
    blocked = true;
    if (target && attacker.Wields(WeaponSkin::Book)) {
        target->Push(-BOOK_PUSH * attackDir);
    } else {
        attacker.Push(BLOCK_RECOIL * attackDir);
    }
}

void AttackSweep::ShowHit(const GameObject& target, HitReaction reaction, const Template& ownEffect) {
    hitSomething = true;
    // A block shows its effect halfway between the two fighters, where other reactions show theirs
    // at the target.
    if (reaction == HitReaction::Blocked) {
        return attacker.SpawnFacingEffect(
            QarnResources::GetParticleSystem(LibParticlesystem::MetalParticleSystem),
            (attacker.Object().Position() + target.Position()) / 2.f);
    }
    const bool showsOwn = ownEffect && IsOneOf(reaction, {HitReaction::Hit, HitReaction::TackleDeactivate});
    attacker.SpawnFacingEffect(
        showsOwn ? ownEffect.Get() : QarnResources::GetParticleSystem(LibParticlesystem::BloodParticleSystem),
        target.Position());
}

void AttackSweep::Finish() {
    if (!hitSomething) {
        // These two are swept in every step, and have no swing to hear.
        if (id != AttackId::FallStrike && id != AttackId::Tackle)
            attacker.PlayBattleSound(id, BattleSound::Air);
        return;
    }

    const bool archer = attacker.CharacterClass == CharClass::Archer;
    // The first hit ends a tackle, unless the attacker is an archer or may tackle through enemies.
    if (id == AttackId::Tackle && !archer && !attacker.TackleThroughEnemies) attacker.tackleActive = false;
    if (id == AttackId::FallStrike && archer) {
        attacker.SetStatus(CharStatus::None);
        attacker.ForcePlayAnimation(CharStates::AnimationHash_Backflip);
        // The fall's speed is cleared first, or it would eat up part of the upward bounce.
        attacker.physComp->ZeroVelocityY();
        attacker.physComp->AddForce({0, DIVE_BOUNCE_FORCE, 0});
        attacker.physComp->AddImpulseX(-DIVE_BOUNCE_PUSH * attacker.Facing());
    }
    attacker.PlayBattleSound(id, blocked ? BattleSound::Block : BattleSound::Hit);
}
