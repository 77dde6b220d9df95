/*
 * Carries strikes and blocks from input and animation events to their effects, and holds the rules
 * on who may be hit. InputStrike hands a request to StrikeCommand, while the attack events build
 * an AttackSweep that does the hitting. Blocks use lastAttackID and timeSinceLastAttack to
 * alternate between two animations, and book strikes pay for themselves out of stamina.
 */
#include "characters/attack_sweep.h"
#include "characters/char_controller.h"
#include "characters/special_character_mage.h"
#include "characters/strike_command.h"
#include "combat_data/data_set.h"
#include "core/qarn_resources.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"

namespace {

constexpr float FORCED_SECOND_BLOCK_SECONDS = 1;
constexpr float BATTLE_PITCH_SPREAD = 0.15f;
constexpr float LAST_TARGET_SECONDS = 3;

}  // namespace

void CharController::InputStrike(int id) {
    if (DovirezizPossessing) return ForwardStrikeToBody(id);
    // StrikeCommand gets the controller itself, so the cached animation state is brought up to
    // date before it runs.
    UpdateAnimationHash();
    StrikeCommand(*this, id).Run();
}

void CharController::ForceBlock() {
    if (IsAttackPrepare()) {
        // Must be read before the timer is reset below. A block 0.6 seconds after Block1 becomes
        // Block2; another 0.6 seconds after that is Block1 again, since lastAttackID is then
        // Block2.
        const bool followsFirst =
            timeSinceLastAttack < FORCED_SECOND_BLOCK_SECONDS && lastAttackID == AttackId::Block1;
        timeSinceLastAttack = 0;
        attackID = followsFirst ? AttackId::Block2 : AttackId::Block1;
        // A negative result, or no callback, keeps the chosen block. A replacement that is neither
        // of the two blocks is stored in attackID, but no animation is started for it here.
        if (const int replacement = OnPerformBlock ? OnPerformBlock(attackID) : -1; replacement >= 0) {
            attackID = replacement;
        }
        if (attackID == AttackId::Block1) myAnimator->Play(AnimationHash_Block1);
        if (attackID == AttackId::Block2) myAnimator->Play(AnimationHash_Block2);
    } else {
        InputStrike(AttackId::Block1);
    }
    Object().Broadcast("OnForceBlock", {}, Delivery::Optional);
}

void CharController::StartBlockEvent(int blockID) {
    SetStatus(CharStatus::Blocking);
    lastAttackID = blockID;
}

void CharController::EndBlockEvent() {
    // A status that replaced Blocking in the meantime is left alone.
    if (status == CharStatus::Blocking) SetStatus(CharStatus::None);
}

void CharController::EmulateBlock() {
    Push(-AttackSweep::BLOCK_RECOIL * Facing());
    SpawnFacingEffect(QarnResources::GetParticleSystem(LibParticlesystem::MetalParticleSystem),
                      Object().Position() + Facing() * Axis::Right);
    PlayBattleSound(AttackId::Strike1, BattleSound::Block);
}

void CharController::AttackEvent(int id, bool tickGlobal) {
    AttackEventOverriden(id, tickGlobal, {}, true, HitFlags::None);
}

void CharController::AttackEventOverriden(int id, bool tickGlobal, const AttackOverride& colOverride,
                                          bool processRange, HitFlags hitFlags) {
    if (tickGlobal) IncAttackGID();
    // The whole stamina is spent before the sweep runs, whether or not it hits anything.
    if (id == AttackId::Superstrike) CurrentStamina = 0;
    AttackSweep(*this, id, colOverride, hitFlags).Run(processRange);
}

void CharController::FakeAttackEvent(int id, bool tickGlobal) {
    if (tickGlobal) IncAttackGID();
    lastAttackID = id;
    if (!Wields(WeaponSkin::Book) || id < AttackId::Strike1 || id > AttackId::Strike3) return;

    // A syllable costs a fraction of a point, so the progress toward the next point counts as mana too.
    const float mana =
        CurrentStamina + StaminaTimer - SpecialCharacterMage::GetSyllableStaminaCost(*Weapon());
    StaminaTimer = std::fmod(mana, 1.f);
    // Rounds because the difference may land slightly below a whole number, and truncation would
    // then lose a point.
    CurrentStamina = RoundToInt(mana - StaminaTimer);
    StaminaNormalize();
}

// Two non-players of the same faction are hostile only if this one is blind or either is
// possessed. Blindness of the target does not count.
bool CharController::IsHostileTo(const CharController& target) const {
    return IsPlayer || target.IsPlayer || Faction != target.Faction || HasEffect(CharacterEffect::Blind) ||
           DovirezizPossessed || target.DovirezizPossessed;
}

// Both flags concern the player only, so between two non-players this is always true.
bool CharController::MayAttack(const CharController& target) const {
    return !(target.IsPlayer && CantAttackPlayer) && !(IsPlayer && target.CantBeAttackedByPlayer);
}

void CharController::ForceSetLastTarget(Ref<Component> target) {
    // A possessed body passes the target on to its possessor and leaves its own lastTarget and
    // timer untouched.
    if (DovirezizPossessed && DovirezizPossessor) return DovirezizPossessor->ForceSetLastTarget(target);
    lastTarget = target;
    lastTargetTimer = 0;
}

Ref<Component> CharController::GetLastTarget() const {
    // An expired target is hidden rather than cleared; ForceSetLastTarget restarts the three
    // seconds.
    return lastTargetTimer < LAST_TARGET_SECONDS ? lastTarget : nullptr;
}

void CharController::PlayBattleSound(int id, int type) {
    // An attack with no entry for the current weapon row stays silent.
    if (const AttackCollision* entry = DataSet::FindAttack(CurrentWeapon, id))
        PlaySound(entry->GetAudioClip(type), BATTLE_PITCH_SPREAD);
}

void CharController::PlaySound(const Asset<AudioClip>& clp, float pitchSpread) {
    if (!myAudioSource || !clp) return;
    // Varies the pitch around 1 so repeated sounds differ; battle sounds range from 0.85 to 1.15.
    myAudioSource->Pitch = 1 + Random::Range(-pitchSpread, pitchSpread);
    myAudioSource->PlayOneShot(clp);
}
