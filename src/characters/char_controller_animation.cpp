/*
 * Tracks which state the animator is in and swaps the clips, speeds and weapon placement that
 * depend on the character's weapon and role. UpdateAnimationHash copies the animator's state into
 * CurrentAnimationHash, which the state queries read, so they are only as fresh as its last call.
 * Clip changes pass through scheduledAnimationOverrides and reach the animator once the speed
 * curve reads zero. UpdateWeapon ties this together: it drops waiting clips, queues or applies
 * those of the new weapon, then recomputes the speeds.
 */
#include "characters/char_controller.h"
#include "characters/framerater.h"
#include "characters/weapon_style_override.h"
#include "core/objects/active_object.h"
#include "core/qarn_resources.h"
#include "engine/animation/animator.h"
#include "items/weapons_database.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr float RIPOSTE_STRETCH = 1.4f;
constexpr float DOUBLE_STRIKE_STRETCH = 1.25f;
constexpr float DASH_STRETCH = 1.2f;
// Compared exactly in EventWpnOffset as a command to go back to the stored offset, so a relative
// shift of -1 cannot be requested.
constexpr float RESTORE_WEAPON_OFFSET = -1;

}  // namespace

// CurrentAnimationHash is not written here; the new state shows up in it when UpdateAnimationHash
// next runs.
void CharController::ForcePlayAnimation(Name hash, float normalizedTime) {
    myAnimator->Play(hash, normalizedTime);
    DiscardStatuses();
}

void CharController::UpdateAnimationHash() {
    // The exchange stores the new state and hands back the old one, so everything below the early
    // return runs only on a change of state. The normalized time is refreshed on every call,
    // changed or not.
    const Name previous = std::exchange(CurrentAnimationHash, myAnimator->CurrentState());
    CurrentAnimationNormalizedTime = myAnimator->NormalizedTime();
    if (CurrentAnimationHash == previous) return;

    // A dodge that is cut short never reaches the event that ends its protection. These three bring their
    // own.
    if (previous == AnimationHash_Dodge && IgnoresHits() &&
        !InState({AnimationHash_Resurrect, AnimationHash_DovirezizAir, AnimationHash_DovirezizPossess})) {
        InvulnerableEvent(Invulnerability::None);
    }
    // Reached on entry to idle, walking or running. An attack that was interrupted may have left
    // its projectile, weapon trails or locked control behind, and this is where they are cleared.
    if (!IsIdle() && !IsWalking() && !IsRunning()) return;

    myFramerater->EventDestroyProjectile(0);
    myFramerater->StopEmitWeaponTrailsEvent();
    bCanControl = true;
}

bool CharController::IsAttackPrepare() const {
    return InState({AnimationHash_Strike1_prepare, AnimationHash_Strike2_prepare,
                    AnimationHash_Strike3_prepare, AnimationHash_Strike4_prepare});
}

bool CharController::IsComboStriking() const {
    return InState(
        {AnimationHash_Strike1, AnimationHash_Strike2, AnimationHash_Strike3, AnimationHash_Strike4});
}

bool CharController::IsAttacking() const {
    return IsComboStriking() || CurrentAnimationHash == AnimationHash_JumpStrike || IsBookAttacking();
}

// Gate for ApplyScheduledOverrides: clips are swapped only while the current animation's
// horizontal speed curve reads exactly zero.
bool CharController::IsSpeedCurveEqualsZero() const {
    return myAnimator->GetFloat(sSpeedXCurve) == 0;
}

void CharController::UpdateSpeedMultipliers() {
    const WeaponFullDesc* weapon = Weapon();
    // AttackSpeed is a percentage: 120 gives a multiplier of 1.2. Without a weapon both
    // multipliers fall back to 1.
    WpnDrivenSpeedMultiplier = weapon ? WeaponValue(WeaponAttribute::AttackSpeed) / 100.f : 1;
    FinisherSpeedMultiplier = weapon ? WeaponsDatabase::GetSubtype(*weapon).finisherSpeedOverride : 1;
    // The combo window can grow but never shrink. At a multiplier of 0.5 the division doubles it;
    // at 1.25 the quotient would be 0.8 of the base, so the base value is kept.
    ActualTimeToComboAttacks = std::max(TimeToComboAttacks, TimeToComboAttacks / WpnDrivenSpeedMultiplier);

    Animator& animator = *myAnimator;
    animator.SetFloat(sStrikeAttackSpeedMultiplier1, AttackSpeedMultiplier1 * WpnDrivenSpeedMultiplier);
    animator.SetFloat(sStrikeAttackSpeedMultiplier2, AttackSpeedMultiplier2 * WpnDrivenSpeedMultiplier);
    animator.SetFloat(sStrikeAttackSpeedMultiplier3, AttackSpeedMultiplier3 * WpnDrivenSpeedMultiplier);
    // Unlike the first three strikes, the fourth is not scaled by the weapon, which is why
    // GetCurrentTimeStretching leaves Strike4 out of its first test.
    animator.SetFloat(sStrikeAttackSpeedMultiplier4, AttackSpeedMultiplier4);
    animator.SetFloat(
        sStrikeAttackSpeedMultiplier5,
        weapon ? QarnResources::GetSpecialStrikeAnimationSpeed(weapon->Skin) : AttackSpeedMultiplier5);
    animator.SetFloat(sBlockSpeedMultiplier1, BlockSpeedMultiplier1);
    animator.SetFloat(sBlockSpeedMultiplier2, BlockSpeedMultiplier2);
    animator.SetFloat(sFinisherSpeedMultiplier, FinisherSpeedMultiplier);
}

float CharController::GetCurrentTimeStretching() const {
    if (InState({AnimationHash_Strike1, AnimationHash_Strike2, AnimationHash_Strike3}))
        return WpnDrivenSpeedMultiplier;
    if (CurrentAnimationHash == AnimationHash_StrikeRiposte) return RIPOSTE_STRETCH;
    if (CurrentAnimationHash == AnimationHash_DoubleStrike) return DOUBLE_STRIKE_STRETCH;
    if (CurrentAnimationHash == AnimationHash_Superstrike) return AnimationSuperstrikeTimestretch;
    if (CurrentAnimationHash == AnimationHash_StrikeAdvance && CharacterClass == CharClass::Rogue)
        return DASH_STRETCH;
    if (CurrentAnimationHash == AnimationHash_Slide && slideSpeedMultiplier > 0) return DASH_STRETCH;
    return 1;
}

void CharController::ApplyAnimationsOverrides() {
    for (const auto& [slot, clip] : GetAnimationsOverrides()) {
        // An entry without a clip is skipped, so the slot keeps whatever the animator already has
        // there.
        if (clip) myAnimator->SetOverride(slot, clip);
    }
}

void CharController::ForceAnimationOverride(const std::string& state,
                                            const Asset<AnimationClip>& overrideClip) {
    // Queued first, then flushed at once if the speed curve allows; otherwise the entry waits for
    // a later ApplyScheduledOverrides call. Entries are applied in the order they were queued, so
    // the last one for a slot wins.
    scheduledAnimationOverrides.push_back({state, overrideClip});
    ApplyScheduledOverrides();
}

void CharController::ApplyScheduledOverrides() {
    if (scheduledAnimationOverrides.empty() || !IsSpeedCurveEqualsZero()) return;
    for (const AnimationOverride& change : scheduledAnimationOverrides) {
        myAnimator->SetOverride(change.name, change.animation);
    }
    scheduledAnimationOverrides.clear();
}

void CharController::UpdateWeapon(const WeaponFullDesc& wpnDesc) {
    if (!IsPlayer) return Log::Warning("Updating non-player weapon... shouldn't happen EVER");

    Ref<WeaponStyleOverride> style;
    if (GeneratedWeapon) {
        // Remembers the resting z that EventWpnOffset returns to after its relative shifts.
        storedGeneratedWeaponOffset = GeneratedWeapon->LocalPosition().z;
        style = GeneratedWeapon->GetComponentInChildren<WeaponStyleOverride>();
    }
    // Whatever still waits belongs to the previous weapon.
    std::erase_if(scheduledAnimationOverrides, [](const AnimationOverride& change) {
        // Only these four slots are purged; changes waiting for other slots stay queued. The purge
        // has to come before the new clips are queued below, or it would throw them away too.
        return IsOneOf<std::string_view>(
            change.name, {ClipSlot::Idle, ClipSlot::Walk, ClipSlot::Superstrike, ClipSlot::Finisher});
    });
    if (style) {
        style->ApplyOverrides(*this, *myAnimator, GetAnimationsOverrides());
    } else {
        WeaponStyleOverride::ApplyOverridesStatic(*this, *myAnimator, GetAnimationsOverrides());
        ApplyFamilyClips(wpnDesc);
        WeaponStyleOverride::RestoreDefaults(*this);
    }
    if (PerkAllowed(Perks::Mag_MagicFinisher)) PlayerSpawnpoint::OnPerkTaken(Perks::Mag_MagicFinisher);

    // The speeds are read from Weapon(), not from wpnDesc, so both must describe the same weapon
    // by the time this method is called.
    UpdateSpeedMultipliers();
    myFramerater->ForceUpdateTrailControllers();
    if (CharacterClass == CharClass::Mage) UtilitySlot = NO_SPELL_SLOT;
    ProcessUtilitySlot();
}

void CharController::ApplyFamilyClips(const WeaponFullDesc& wpnDesc) {
    const WeaponSubtype& subtype = WeaponsDatabase::GetSubtype(wpnDesc);
    const LibSpecialAnimation special = subtype.superstrikeAnimationOverride;
    // Any value below NUM selects a special clip; NUM or above means no override, and the clip
    // then follows from the weapon's skin.
    ForceAnimationOverride(ClipSlot::Superstrike,
                           special < LibSpecialAnimation::NUM
                               ? QarnResources::GetSpecialAnimation(special)
                               : QarnResources::GetSpecialStrikeAnimation(wpnDesc.Skin));
    ForceAnimationOverride(ClipSlot::Finisher,
                           QarnResources::GetFinisherAnimation(subtype.finisherAnimationOverride));
    ForceAnimationOverride(ClipSlot::Idle, QarnResources::GetStanceAnimation(wpnDesc.Skin));
    ForceAnimationOverride(ClipSlot::Walk, WalkAnimationOverride);
}

// CurrentWeapon is also the row that PlayBattleSound looks attacks up by, so restoring it changes
// more than the animations.
void CharController::RestoreOwnMoveset() {
    CurrentWeapon = ownWeaponRow;
    CanDecapitate = ownCanDecapitate;
}

void CharController::SetFriendly(bool stat) {
    // Setting the same value again returns here, so repeated calls do not queue the idle clip
    // again.
    if (std::exchange(isFriendly, stat) == stat) return;
    ForceAnimationOverride(ClipSlot::Idle, stat ? FriendlyAnimationOverride : IdleAnimationOverride);
}

void CharController::SetCarrying(bool stat) {
    // First, so that a load put down is not taken for one knocked from his hands.
    IsCarrier = stat;
    ImposeStatus(stat ? CharStatus::Carrier : CharStatus::None);
    if (stat) {
        ForceAnimationOverride(ClipSlot::Idle, CarrierAnimationIdle);
        ForceAnimationOverride(ClipSlot::Walk, CarrierAnimationWalk);
    } else if (const WeaponFullDesc* weapon = Weapon()) {
        // Goes through the full weapon update because that discards carrying clips still in the
        // queue and sets the idle and walk clips anew.
        UpdateWeapon(*weapon);
    }
}

// Differs from SetCarrying(false) in that it imposes no status and also withdraws the permission
// to drop.
void CharController::ForgetCarrying() {
    IsCarrier = false;
    CarrierAllowDrop = false;
    if (const WeaponFullDesc* weapon = Weapon()) UpdateWeapon(*weapon);
}

void CharController::EventWpnOffset(float offset) {
    if (!GeneratedWeapon) return;
    Vec3 position = GeneratedWeapon->LocalPosition();
    // Shifts add up: from a stored 0.3, two events of 0.1 lead to 0.5, and the restore value then
    // brings z back to 0.3 in one step.
    position.z = offset == RESTORE_WEAPON_OFFSET ? storedGeneratedWeaponOffset : position.z + offset;
    GeneratedWeapon->SetLocalPosition(position);
}

void CharController::ShowWpnEvent() {
    if (!GeneratedWeapon) return;
    GeneratedWeapon->SetActive(true);
    GeneratedWeaponHidden = false;
}

void CharController::HideWpnEvent() {
    if (!GeneratedWeapon) {
        // With no generated weapon on record, the first child of the hand socket is adopted as
        // one. Its z is stored too, so that ShowWpnEvent and EventWpnOffset can work on it
        // afterwards.
        const auto socket = Object().FindDescendant("RightHandSocket");
        if (!socket || socket->ChildCount() == 0) return;
        GeneratedWeapon = socket->Child(0);
        storedGeneratedWeaponOffset = GeneratedWeapon->LocalPosition().z;
    }
    GeneratedWeapon->SetActive(false);
    GeneratedWeaponHidden = true;
}

// Activation types other than touch and pickup play nothing, and a null object is ignored.
void CharController::ActivatedObject(Ref<ActiveObject> ao) {
    if (!ao) return;
    if (ao->ActivationType == ActivationType::Touch) ForcePlayAnimation(AnimationHash_Push);
    if (ao->ActivationType == ActivationType::Pickup) ForcePlayAnimation(AnimationHash_Pickup);
}
