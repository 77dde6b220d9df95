/*
 * Runs the fighter's status machine: which status may take over, what entering it sets up, and how
 * the body moves while it lasts. SetStatus passes a request through AdmitsStatus, then
 * ImposeStatus makes the change and restarts statusTimer and statusFrames, by which the movers
 * time themselves. MoveByStatus picks the mover for the current status and returns the speed to
 * show in the animator. It relies on the probes of the same step for bIsGrounded and
 * overlappedCharacters, from which slides, thrown bodies and dodge strikes take their targets.
 */
#include "characters/char_controller.h"
#include "characters/framerater.h"
#include "characters/inclined_physics.h"
#include "combat_data/data_set.h"
#include "core/level_events.h"
#include "core/rules/mode_rules.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"

using enum CharStatus;

namespace {

constexpr float DIAGONAL_FACTOR = 0.7f;
constexpr float KNOCKDOWN_FORCE = 16;
constexpr float KNOCKDOWN_SPEED = 4;
/// Enough steps for any rule that waits for a status to settle.
constexpr int SETTLED_FRAMES = 100;

constexpr float SLIDE_SECONDS = 2;
struct SlideStyle {
    float speed, secondsToStop;
};
constexpr SlideStyle USUAL_SLIDE{5, 3};
constexpr SlideStyle MAGE_SLIDE{8, 1.4f};

constexpr float TACKLE_SPEED = 9;
constexpr float REBOUND_SPEED = 3;
constexpr float REBOUND_BRAKING = 2.6f;
struct TackleStyle {
    float braking, seconds;
};

constexpr TackleStyle TackleOf(CharClass charClass) {
    switch (charClass) {
        case CharClass::Rogue: return {20, 0.4f};
        case CharClass::Mage: return {16, 0.55f};
        case CharClass::Archer: return {13, 0.6f};
        default: return {8, 0.7f};
    }
}

constexpr float ARCHER_DIVE_SPEED = 5;
constexpr float RISING_SPEED = 0.05f;
constexpr int MIN_FLIGHT_FRAMES = 6;
constexpr float MIN_FLIGHT_SECONDS = 0.1f;
/// A body that never left the ground lies down after this long.
constexpr float MAX_GROUNDED_FLIGHT_SECONDS = 1;
constexpr int THROW_LANDING_DAMAGE = 20;
/// Too slow to see; it keeps the probes pointing the way that the body faces.
constexpr float LYING_DRIFT = 0.000001f;

constexpr float DODGE_PUSH_FROM = 0.4f;
constexpr float DODGE_PUSH_UNTIL = 0.9f;
constexpr float DODGE_PUSH = 4;

}  // namespace

bool CharController::AdmitsStatus(CharStatus inStatus, bool force) const {
    // A falling body gives way to Down alone, and force does not change that. ImposeStatus skips
    // this test.
    if (status == HurtFall) return inStatus == Down;
    // The only status for which force matters: it lets a tackle start without control.
    if (inStatus == Tackle) return bCanControl || force;
    if (inStatus == Sliding) return CanActOnGround();
    return true;
}

void CharController::SetStatus(CharStatus inStatus, float timeout, bool force) {
    if (!AdmitsStatus(inStatus, force)) return;

    if (inStatus == BeingThrowed) DiscardStatuses();
    // Only on entry, so asking again for the status already running starts no new attack.
    if (inStatus != status && (inStatus == Tackle || inStatus == Sliding)) IncAttackGID();
    if (inStatus != status && inStatus == Tackle) tackleActive = true;
    ImposeStatus(inStatus);
    // Statuses above AnimSpecial are scripted: they take control away and play the special clip,
    // and MoveScripted gives control back after timeout. For other statuses timeout is ignored.
    if (inStatus > AnimSpecial) {
        DisableControlEvent();
        myAnimator->Play(AnimationHash_Special);
        statusTimeout = timeout;
    }
}

// Changes the status without asking AdmitsStatus. FallOutOfLevel needs that, since the fighter may
// still be in HurtFall, which SetStatus would not let go to None.
void CharController::ImposeStatus(CharStatus inStatus) {
    if (slideParticleSystem && inStatus == Sliding) slideParticleSystem->Play();
    if (slideParticleSystem && inStatus != Sliding && status == Sliding) slideParticleSystem->Stop();
    // Has to be worked out before status is overwritten. The level hears of it last, when the new
    // status and its timers are in place.
    const bool leavesCarrying = status == Carrier && inStatus != Carrier;
    status = inStatus;
    statusTimer = 0;
    statusFrames = 0;
    myAnimator->SetInteger(sStatus, ToInt(status));
    // A blow drops the load through the level, but a fall, a throw or a stun that comes with no blow (a burn
    // that breaks a bar of life) takes the status all the same, and the level must then take the load from
    // his hands. Putting the load down ends the carrying before the status, and is no news; the dead carry on
    // when they are raised.
    if (leavesCarrying && IsCarrier && CarrierAllowDrop && !IsDead())
        SendToLevel("CarrierCutShortEvent", this);
}

void CharController::SetStatusTimer(float newTimer) {
    statusTimer = newTimer;
    // Lets frame-count tests such as MIN_FLIGHT_FRAMES pass at once, so that only newTimer
    // decides.
    statusFrames = SETTLED_FRAMES;
}

void CharController::DiscardStatuses() {
    // A grab can cut an attack short, so its flags, trails and hidden weapon are put right here
    // instead of by the attack's own end.
    tackleActive = false;
    IsDeflecting = false;
    myFramerater->StopEmitWeaponTrailsEvent();
    EventWpnOffset(-1);
    if (GeneratedWeaponHidden) ShowWpnEvent();
}

void CharController::DisableControlEvent() {
    speedX = 0;
    // From now on OnStep takes speedX from the clip through FollowClipDrive, until something sets
    // this again.
    bCanControl = false;
}

void CharController::InvulnerableEvent(int type) {
    InvulnerableType = type;
    Invulnerable = type > Invulnerability::None;
}

void CharController::ForceKnockdown(int dir, float forceMult) {
    // A dir of 1 throws the body towards negative x with force 16 and speed -4 at forceMult 1,
    // back first if it faces right. A forceMult of 0 makes it collapse on the spot.
    Launch(KNOCKDOWN_FORCE * forceMult, KNOCKDOWN_SPEED * forceMult * (dir > 0 ? -1 : 1), Faces(dir));
}

void CharController::Launch(float force, float speed, bool backFirst) {
    physComp->AddForce({0, force, 0});
    overrideSpeedX = speed;
    // If the body is falling already this is refused, so statusTimer runs on while the new force,
    // speed and clip still apply.
    SetStatus(HurtFall);
    OnKnockdown();
    myAnimator->Play(backFirst ? AnimationHash_FlyBackUp : AnimationHash_FlyFwdUp, 0);
}

void CharController::OnKnockdown() {
    CutShort(CharacterEffect::Electrocuted);
}

bool CharController::IsOutOfReach() const {
    return IsOneOf(status, {Down, HurtFall, Throwing, BeingThrowed});
}

bool CharController::IsAttackable() const {
    // MoveLying zeroes timeSinceGetup, which gives a fighter who has just risen AverageGetupSpeed
    // seconds without being attackable.
    return !IsOutOfReach() && timeSinceGetup >= AverageGetupSpeed && !CantBeAttacked;
}

bool CharController::IsIncapacitated() const {
    return IsOneOf(status, {Down, HurtFall, BeingThrowed, UnderEffect});
}

bool CharController::IsIncappedStatus() const {
    return IsIncapacitated() || IsOneOf(status, {Hurt, Sliding, Tackle, Throwing});
}

bool CharController::CanPerformAction() const {
    // Sliding leaves actions open although IsIncappedStatus counts it. Scripted statuses pass the
    // second test, but only once control has been given back.
    return bCanControl && (IsOneOf(status, {None, Sliding, FallStrike, Blocking}) || status >= AnimSpecial);
}

float CharController::MoveByStatus() {
    switch (status) {
        case None:
        case Blocking:
        case Carrier: {
            // Blocking has no time limit; it ends in the first step in which IsBlocking fails.
            if (status == Blocking && !IsBlocking()) SetStatus(None);
            const float speed = MoveFreely();
            // Without control the body still moves, but the animator is told 0.
            return bCanControl ? speed : 0;
        }
        case Hurt:
            if (statusTimer > TimeHurt) SetStatus(None);
            return MoveFreely();
        case UnderEffect: return MoveFreely();
        case Sliding: return MoveSliding();
        case Tackle: MoveTackling(); break;
        case FallStrike: MoveFallStriking(); break;
        case HurtFall: MoveKnockedDown(); break;
        case Down: MoveLying(); break;
        case Throwing: physComp->SetVelocityXZ(speedX, 0); break;
        case BeingThrowed:
            myAnimator->Play(thrownState != 0 ? AnimationHash_Hanged2 : AnimationHash_Hanged);
            speedZ = 0;
            break;
        case AnimSpecial: break;
        default: MoveScripted();
    }
    return 0;
}

float CharController::MoveFreely() {
    const float factor = speedX != 0 && speedZ != 0 ? DIAGONAL_FACTOR : 1;
    // Speeds of 3 and 4 become 2.1 and 2.8, a length of 3.5 instead of 5, so going diagonally
    // gains less. The value returned is the larger speed before this cut.
    physComp->SetVelocityXZ(factor * speedX, factor * speedZ);
    return std::max(std::abs(speedX), std::abs(speedZ));
}

float CharController::MoveSliding() {
    const SlideStyle style = CharacterClass == CharClass::Mage ? MAGE_SLIDE : USUAL_SLIDE;
    // The usual slide still has 5 * (1 - 2 / 3), about 1.67, when its 2 seconds end. The mage's
    // reaches 0 after 1.4 seconds and the clamp keeps it from running backwards.
    const float speed = style.speed * Clamp01(1 - statusTimer / style.secondsToStop);
    speedX = speed * Facing();
    speedZ = 0;
    physComp->SetVelocityXZ(speedX, 0);
    if (statusTimer > SLIDE_SECONDS) SetStatus(None);

    // Without one of these perks a slide touches nobody.
    if (!PerkAllowed(Perks::War_SlideStrike, true) && !PerkAllowed(Perks::Rog_SlideStrike, true))
        return speed;
    for (const Ref<CharController>& target : overlappedCharacters) {
        if (target->CantBeAttackedByPlayer) continue;
        if (HitByContact(*target, this, CurrentWeapon, AttackId::Tackle, Sign(speedX)))
            ForceSetLastTarget(target);
    }
    return speed;
}

void CharController::MoveTackling() {
    const TackleStyle style = TackleOf(CharacterClass);
    // Speed falls evenly with time: a rogue starts at 9 and has 9 - 20 * 0.4 = 1 left when his 0.4
    // seconds are up.
    speedX = (TACKLE_SPEED - style.braking * statusTimer) * Facing();
    speedZ = 0;
    // Used once tackleActive has gone off before the status ends: the body drifts back at 3, and
    // at 1.96 after 0.4 seconds. speedX keeps its forward value, so ProbeAhead does not turn
    // round.
    const float rebound = (REBOUND_SPEED - REBOUND_BRAKING * statusTimer) * -Facing();
    physComp->SetVelocityXZ(tackleActive ? speedX : rebound, 0);

    if (statusTimer > style.seconds) {
        SetStatus(None);
        tackleActive = false;
    } else if (tackleActive) {
        AttackEvent(AttackId::Tackle, false);
    }
}

void CharController::MoveFallStriking() {
    // Other classes keep the speedX that input or the clip has set.
    if (CharacterClass == CharClass::Archer)
        speedX = ARCHER_DIVE_SPEED * GetCurrentTimeStretching() * Facing();
    speedZ = 0;
    physComp->SetVelocityXZ(speedX, 0);
    AttackEvent(AttackId::FallStrike, false);
}

void CharController::MoveKnockedDown() {
    speedZ = 0;
    physComp->SetVelocityXZ(overrideSpeedX, 0);
    // Once a downward clip has begun, a small bounce must not bring back the upward one.
    if (physComp->GetVelocityY() > RISING_SPEED &&
        !InState({AnimationHash_FlyBackDown, AnimationHash_FlyFwdDown})) {
        myAnimator->Play(Faces(overrideSpeedX) ? AnimationHash_FlyFwdUp : AnimationHash_FlyBackUp);
    }

    // Contact right after the launch is not a landing, so the body must have been in the air one
    // step earlier, with 6 frames and more than 0.1 seconds gone.
    const bool touchedDown =
        !bWasGrounded && statusFrames >= MIN_FLIGHT_FRAMES && statusTimer > MIN_FLIGHT_SECONDS;
    if (bIsGrounded && (touchedDown || statusTimer > MAX_GROUNDED_FLIGHT_SECONDS)) {
        SetStatus(Down);
        if (chargedThrow) LandThrown();
        PlaySound(DataSet::GetAudioResource("bodyhit"));
    }

    // LandThrown clears this flag, so a body that has just come down strikes nobody else.
    if (!chargedThrow) return;
    for (const Ref<CharController>& target : overlappedCharacters) {
        if (target == thrower || (thrower && thrower->IsPlayer && target->CantBeAttackedByPlayer)) continue;
        const bool hit = HitByContact(*target, thrower, 0, AttackId::ThrownBody, -Sign(overrideSpeedX));
        if (hit && thrower && !IsPlayer) thrower->ForceSetLastTarget(this);
    }
}

void CharController::LandThrown() {
    chargedThrow = false;
    // While another health type is in front, the landing costs nothing.
    if (GetCurrentHealthType() == HealthType::Life) {
        const int damage = ModeRules::Current().ThrowLanding(THROW_LANDING_DAMAGE);
        // Damage to a body that was dead on arrival must not credit a second kill.
        const bool wasAlive = !IsDead();
        // If the mode leaves the 20 as it is, an Empowered thrower makes it 40.
        DoDmg(thrower && thrower->ArmorHasPerk(ArmorPerk::Empowered) ? 2 * damage : damage);
        // An enemy killed by the landing of a hero's throw is that hero's kill, as a blow of his would be.
        if (wasAlive && IsDead() && thrower && !IsPlayer) thrower->CreditKill(*this);
    }
    // Cleared as it is read, so a later fall of this enemy is no longer tied to him.
    if (thrower && !IsPlayer) std::exchange(thrower, nullptr)->ForceSetLastTarget(this);
}

// True only for a hit that was taken and answered with a plain Hit; other reactions give false and
// make no sound. ReceiveHit gets this body's attack ID even when attacker is the thrower.
bool CharController::HitByContact(CharController& target, Ref<CharController> attacker, int weaponID, int id,
                                  float dir) {
    if (target.IsPlayer || !target.IsAttackable()) return false;
    HitReaction reaction = HitReaction::Hit;
    const bool taken =
        target.ReceiveHit(attacker, weaponID, id, currentAttackGlobalID, dir, HitFlags::None, reaction);
    if (!taken || reaction != HitReaction::Hit) return false;
    PlaySound(DataSet::GetAudioResource("wood_hit"));
    return true;
}

void CharController::MoveLying() {
    speedX = LYING_DRIFT * Facing();
    speedZ = 0;
    physComp->SetVelocityXZ(speedX, 0);
    // The dead never get past this, so they stay Down.
    if (statusTimer > TimeDown && !IsDead()) {
        SetStatus(None);
        timeSinceGetup = 0;
    }
}

void CharController::MoveScripted() {
    physComp->SetVelocityXZ(speedX, speedZ);
    // A timeout of 0 or less never runs out here, and the status lasts until something else
    // changes it.
    if (statusTimeout <= 0 || statusTimer <= statusTimeout) return;
    statusTimeout = NO_TIMEOUT;
    SetStatus(None);
    myAnimator->Play(AnimationHash_Idle);
    bCanControl = true;
}

void CharController::PushWithDodgeStrike() {
    if (!IsDodgeAttacking() || CharacterClass == CharClass::Archer) return;
    // Pushes only in the middle of the clip, strictly between 0.4 and 0.9 of its length.
    if (CurrentAnimationNormalizedTime <= DODGE_PUSH_FROM ||
        CurrentAnimationNormalizedTime >= DODGE_PUSH_UNTIL)
        return;

    for (const Ref<CharController>& other : overlappedCharacters) {
        if (other->IsPlayer || other->IsDead() || other->ImmuneToMoveEffects || other->status == Down)
            continue;
        // Lets an attack push a given body once. With attack 7 and a last received 6 the push
        // happens and 7 is noted, so the next step finds 7 <= 7 and skips. An ID below 1 never
        // pushes.
        if (currentAttackGlobalID < 1 || currentAttackGlobalID <= other->lastReceivedAttackGlobalID) continue;
        other->lastReceivedAttackGlobalID = currentAttackGlobalID;
        other->Push(DODGE_PUSH * Facing());
    }
}
