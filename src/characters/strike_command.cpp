/*
 * Decides what becomes of one attack command, working directly on the fighter's fields. Run first
 * lets a few moves break into the current one, then either commits the command or refuses it.
 * Commit turns the requested id into the actual attackID, depending on the previous attack and its
 * timing, and StartAnimation plays the opening state if the fighter's state allows. Refuse may
 * keep the id in nextAttackInput, from where a later command with AttackId::None picks it up. Such
 * empty commands therefore have to keep coming while no key is pressed.
 */
#include "characters/strike_command.h"

#include "characters/char_controller.h"
#include "characters/framerater.h"
#include "characters/inclined_physics.h"
#include "characters/special_character_mage.h"
#include "core/level_events.h"
#include "core/rules/mode_rules.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"

namespace {

using States = CharStates;

constexpr float INPUT_BUFFER_SECONDS = 0.2f;
/// A command stays with the state machine until this many empty steps have passed.
constexpr int COMMAND_STEPS = 2;
/// The share of a block or finisher within which the second key of a double strike still counts.
constexpr float DOUBLE_STRIKE_GRACE = 0.2f;
/// A chant may pause for this many combo windows.
constexpr float CHANT_WINDOWS = 10;
constexpr float NO_SIGNATURES_PRICE = 10;
constexpr float ARCHER_DIVE_BELOW_SPEED = 0.4f;
constexpr float ARCHER_DIVE_FORCE = -13;

/// The state in which an attack begins; empty for those that start in other ways.
Name OpeningStateOf(int id) {
    switch (id) {
        case AttackId::Strike1: return States::AnimationHash_Strike1_prepare;
        case AttackId::Strike2: return States::AnimationHash_Strike2_prepare;
        case AttackId::Strike3: return States::AnimationHash_Strike3_prepare;
        case AttackId::Strike4: return States::AnimationHash_Strike4_prepare;
        case AttackId::Block1: return States::AnimationHash_Block1;
        case AttackId::Block2: return States::AnimationHash_Block2;
        case AttackId::Advance: return States::AnimationHash_StrikeAdvance;
        case AttackId::Riposte: return States::AnimationHash_StrikeRiposte;
        case AttackId::Doublestrike: return States::AnimationHash_DoubleStrike;
        default: return {};
    }
}

void Count(const CharController& fighter, SteamStats statistic) {
    if (fighter.IsPlayer) Persistence::SteamIncreaseStat(statistic, 1);
}

}  // namespace

// The order matters: the book's key swap comes before any test of the id, and the interrupting
// moves come before CanPerformAction, which would otherwise refuse them in the middle of a move.
void StrikeCommand::Run() {
    if (fighter.Wields(WeaponSkin::Book) && !TranslateForBook()) return;

    if (InterruptsCurrentMove()) {
        direct = true;
        return Commit();
    }
    if (id == AttackId::Superstrike && SuperstrikeMayInterrupt()) {
        if (ModeRules::Current().SuperstrikesCostLife()) {
            fighter.DoDmg(RoundToInt(fighter.LifeMultiplicator * NO_SIGNATURES_PRICE));
        }
        // A fighter without control would be refused below, so the superstrike starts here and
        // skips Commit. With control it goes on as a direct command and is played by
        // StartAnimation.
        if (!fighter.bCanControl) {
            fighter.DiscardStatuses();
            BeginAttack();
            return PlaySuperstrike();
        }
        direct = true;
    }

    if (!fighter.CanPerformAction()) return Refuse();
    if (id == AttackId::None) return RunIdleStep();
    Commit();
}

bool StrikeCommand::TranslateForBook() {
    // With a book, the attack key swings it as a shield and the block key reads from it.
    if (id == AttackId::Strike1) {
        id = AttackId::Block1;
    } else if (id == AttackId::Block1) {
        id = AttackId::Strike1;
    }
    // Once the counter is full, the closing strike costs nothing. Otherwise the running
    // StaminaTimer counts towards the stamina and the test is strict: a cost of 2 against stamina
    // 1 and timer 0.9 gives 2 < 1.9, and Run drops the command without keeping it.
    if (!AttackId::IsComboStrike(id) || fighter.comboCounter >= fighter.MaxComboCounter) return true;
    return SpecialCharacterMage::GetSyllableStaminaCost(*fighter.Weapon()) <
           fighter.CurrentStamina + fighter.StaminaTimer;
}

bool StrikeCommand::InterruptsCurrentMove() const {
    // A status changes at once and its state only with the next pose, so the state alone would let a hurt or
    // flying fighter strike.
    if (fighter.IsIncappedStatus() || fighter.status == CharStatus::Carrier) return false;
    // A riposte needs a block in progress that has taken control away.
    if (id == AttackId::Riposte) return !fighter.bCanControl && fighter.IsBlocking();
    if (id != AttackId::Doublestrike) return false;
    if (fighter.IsIdle() || fighter.IsWalking()) return true;
    // A double strike at 0.15 of a block breaks in; at 0.25 it goes through the ordinary path in
    // Run.
    return (fighter.IsBlocking() || fighter.CurrentAnimationHash == States::AnimationHash_Finisher) &&
           fighter.CurrentAnimationNormalizedTime < DOUBLE_STRIKE_GRACE;
}

bool StrikeCommand::SuperstrikeMayInterrupt() const {
    return fighter.IsIdle() || fighter.IsWalking() || fighter.IsAttackPrepare() ||
           fighter.IsComboStriking() || fighter.IsBlocking() ||
           fighter.CurrentAnimationHash == States::AnimationHash_StrikeAdvance;
}

bool StrikeCommand::InNeutralState() const {
    // A running player is not neutral, so a strike on the run sets attackID but StartAnimation
    // plays no opening state for it.
    return fighter.IsIdle() || fighter.IsWalking() || (!fighter.IsPlayer && fighter.IsRunning());
}

void StrikeCommand::RunIdleStep() {
    // A kept command younger than 0.2 seconds is committed as if it had just been given; an older
    // one is discarded below.
    if (fighter.nextAttackInput >= 0 && fighter.timeSinceNextAttackInputed < INPUT_BUFFER_SECONDS) {
        id = fighter.nextAttackInput;
        return Commit();
    }
    fighter.nextAttackInput = AttackId::None;
    // Commit sets the counter to 0. The first empty step makes it 1 and leaves attackID in place,
    // so StartAnimation gets another try if the fighter has become neutral; the second makes it 2
    // and clears attackID.
    if (++fighter.attackIDDelayFrames >= COMMAND_STEPS) fighter.attackID = AttackId::None;
    StartAnimation();
}

void StrikeCommand::BeginAttack() {
    fighter.timeSinceLastAttack = 0;
    fighter.attackPrepareTime = fighter.TimeToAttack;
    fighter.GetFramerater()->Proc();
}

void StrikeCommand::Commit() {
    // Read before BeginAttack sets the field to 0; otherwise every follow-up would seem to come in
    // time.
    const float sinceLastAttack = fighter.timeSinceLastAttack;
    fighter.nextAttackInput = AttackId::None;
    fighter.attackIDDelayFrames = 0;
    BeginAttack();

    if (id == AttackId::JumpStrike) {
        ResolveAirStrike();
    } else if (AttackId::IsBlock(id)) {
        // A successful throw replaces the command, so attackID is left as it was. The same holds
        // for the throw from a combo strike below.
        if (fighter.IsPlayer && fighter.IsRunning() && TriesThrow(true)) return;
        fighter.attackID = ChooseBlock(sinceLastAttack);
    } else if (AttackId::IsComboStrike(id)) {
        if ((fighter.IsPlayer || fighter.CanThrow) && TriesThrow(false)) return;
        const bool chants = fighter.Wields(WeaponSkin::Book) && InNeutralState();
        fighter.attackID = chants ? ChooseSyllable(sinceLastAttack) : ChooseComboStrike(sinceLastAttack);
    } else {
        fighter.attackID = id;
    }
    StartAnimation();
}

void StrikeCommand::ResolveAirStrike() {
    const bool archer = fighter.CharacterClass == CharClass::Archer;
    // Without a boosted jump, a fighter other than an archer gets the plain jump strike. The rest
    // below may dive.
    if (!fighter.boostedJump && !archer) {
        fighter.attackID = AttackId::JumpStrike;
        return;
    }

    const float rise = fighter.physComp->GetVelocityY();
    const bool dives = (rise < 0 && fighter.PerkAllowed(Perks::War_SuperjumpStrike, true)) ||
                       (archer && rise < ARCHER_DIVE_BELOW_SPEED);
    // Leaving here keeps attackID unchanged. The status test stops a second key press from
    // starting the same dive again.
    if (!dives || fighter.status == CharStatus::FallStrike) return;
    fighter.SetStatus(CharStatus::FallStrike);
    fighter.IncAttackGID();
    if (archer) {
        // The upward or downward speed is removed first, so that the dive starts equally fast from
        // a rise of 0.3 and a fall of -5.
        fighter.physComp->ZeroVelocityY();
        fighter.physComp->AddForce({0, ARCHER_DIVE_FORCE, 0});
    }
}

bool StrikeCommand::TriesThrow(bool onRun) {
    const bool knowsHow = fighter.PerkAllowed(Perks::War_Throw, true) ||
                          fighter.PerkAllowed(Perks::Rog_Throw, true) ||
                          fighter.PerkAllowed(Perks::Gar_Throw, true);
    // TryToThrow comes last because it may carry out the throw; it must not run for a fighter
    // without one of the perks.
    return knowsHow && fighter.TryToThrow(onRun);
}

int StrikeCommand::ChooseBlock(float sinceLastAttack) {
    if (fighter.OnPerformBlock) {
        // A negative answer from the hook means no replacement, and the rule below decides.
        if (const int replacement = fighter.OnPerformBlock(id); replacement >= 0) return replacement;
    }
    // A quick second block becomes Block2. After Block2 the test fails, so the next one starts
    // over with the requested id.
    const bool followsFirst =
        sinceLastAttack < fighter.TimeBetweenBlocks && fighter.lastAttackID == AttackId::Block1;
    return followsFirst ? AttackId::Block2 : id;
}

int StrikeCommand::ChooseComboStrike(float sinceLastAttack) const {
    const int last = fighter.lastAttackID;
    const bool chains = sinceLastAttack < fighter.ActualTimeToComboAttacks && AttackId::IsComboStrike(last) &&
                        last != AttackId::Strike4;
    // This relies on the four strikes having consecutive ids: Strike2 in time leads to Strike3.
    // After Strike4, or too late, the chain starts again with the requested id.
    return chains ? last + 1 : id;
}

int StrikeCommand::ChooseSyllable(float sinceLastAttack) {
    int& read = fighter.comboCounter;
    // This test comes before the one for a full counter, so a finished chant that is left too long
    // starts over instead of ending in Strike4.
    if (sinceLastAttack >= CHANT_WINDOWS * fighter.ActualTimeToComboAttacks) {
        read = 1;
        return id;
    }
    // With a MaxComboCounter of 5, a chant begun with Strike1 gives Strike1, Strike2, Strike3,
    // Strike1, Strike1 and then Strike4. The counter returns to 0, and the next syllable begins a
    // new chant.
    if (read >= fighter.MaxComboCounter) {
        read = 0;
        Persistence::SteamSetAchievment(SteamAchievments::Magus_SpellFromBook);
        return AttackId::Strike4;
    }
    // The second and third syllables have poses of their own; any further ones repeat the first.
    const int syllable = read == 1 || read == 2 ? AttackId::Strike1 + read : id;
    ++read;
    return syllable;
}

void StrikeCommand::StartAnimation() {
    const int attack = fighter.attackID;
    // A superstrike that isn't direct has no opening state either, so it just stays in attackID
    // for the state machine.
    if (attack == AttackId::Superstrike && direct) return PlaySuperstrike();
    if (attack == AttackId::JumpStrike) {
        // On the ground or during a double jump no pose is played, though attackID remains set.
        if (!fighter.bIsGrounded && fighter.CurrentAnimationHash != States::AnimationHash_DoubleJump) {
            fighter.myAnimator->Play(States::AnimationHash_JumpStrike);
        }
        return;
    }

    const Name state = OpeningStateOf(attack);
    if (state.Empty() || !(direct || InNeutralState())) return;
    fighter.myAnimator->Play(state);
    fighter.myAnimator->SetFloat(States::sAttackPrepareTime, fighter.attackPrepareTime);
    // Both moves can cut into another one, so weapon trails that it left running are stopped here.
    if (attack == AttackId::Riposte || attack == AttackId::Doublestrike) {
        Count(fighter, attack == AttackId::Riposte ? SteamStats::Ripostes : SteamStats::Doublestrikes);
        fighter.GetFramerater()->StopEmitWeaponTrailsEvent();
    }
}

void StrikeCommand::PlaySuperstrike() {
    const Name special = fighter.SuperstrikeAnimHashOverride;
    fighter.myAnimator->Play(special.Empty() ? States::AnimationHash_Superstrike : special);
    fighter.oneFrameSuperstrikeProc = true;
    Count(fighter, SteamStats::Superstrikes);
}

void StrikeCommand::Refuse() {
    // Dropping the carried load doesn't use up the command; the tests below still apply to it.
    if (id >= 0 && fighter.status == CharStatus::Carrier && fighter.CarrierAllowDrop) {
        SendToLevel("CarrierDropEvent", &fighter);
    }
    // A refused superstrike waits in attackID and not in nextAttackInput, so it isn't replayed by
    // RunIdleStep.
    if (id == AttackId::Superstrike) {
        fighter.attackID = id;
        fighter.attackPrepareTime = fighter.TimeToAttack;
        return;
    }
    if (id >= 0 && MayDodgeStrike()) {
        fighter.myAnimator->Play(States::AnimationHash_DodgeStrike);
        fighter.IncAttackGID();
        return Count(fighter, SteamStats::Dodgestrikes);
    }
    if (id >= 0) {
        // A newer key replaces the kept one and restarts its 0.2 seconds.
        fighter.nextAttackInput = id;
        fighter.timeSinceNextAttackInputed = 0;
    }
    fighter.attackID = AttackId::None;
}

bool StrikeCommand::MayDodgeStrike() const {
    // The strike is open only in the later part of the dodge, after the share given by
    // TimeFrameDodge.
    if (fighter.bCanControl || fighter.CurrentAnimationHash != States::AnimationHash_Dodge ||
        fighter.CurrentAnimationNormalizedTime <= fighter.TimeFrameDodge) {
        return false;
    }
    // The archer's dodge strike is a shot.
    if (fighter.CharacterClass == CharClass::Archer && fighter.CurrentStamina <= 0) return false;
    return fighter.CanDodgestrike || fighter.PerkAllowed(Perks::War_EvadeStrike) ||
           fighter.PerkAllowed(Perks::Rog_EvadeStrike) || fighter.PerkAllowed(Perks::Gar_Quickshot);
}
