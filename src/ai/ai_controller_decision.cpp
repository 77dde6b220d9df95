/*
 * Runs a brain's step and makes the choices that cannot wait for walking: blocking, dodging,
 * jumping and shooting. OnStep first settles who is in control, then advances the timers, takes up
 * the directive and refreshes the sighting that the later methods read. A choice that acts sets
 * OverrideApplied, which keeps Move from overwriting its input in this step and has the next step
 * release it. Only when nothing has acted does the placement code steer the fighter.
 */
#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "ai/ai_volume.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_space.h"
#include "engine/base/random.h"

namespace {

constexpr float BLIND_PERIOD = 4;
// Measured along x from the camera.
constexpr float BLIND_LEASH = 10;
constexpr float JUMP_INTERVAL = 0.2f;
constexpr float JUMP_STRIKE_INTERVAL = 2.5f;
constexpr float JUMP_STRIKE_MAX_HEIGHT = 5;
constexpr float BLOCK_INTERVAL = 0.9f;
constexpr float DODGE_INTERVAL = 1;
/// In depth: how near a threat must be, and how well a shot must be lined up.
constexpr float THREAT_LANE = 2;
constexpr float SHOT_LANE = 0.3f;

// Callers give up when the roll is above their chance, so a chance of 100 succeeds every time and
// one of 30 in about three cases out of ten.
float Percentile() {
    return Random::Range(0.f, 100.f);
}

const char* Spelled(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AIController::OnStep() {
    // The exchange clears the flag as it reads it, so one request costs one step. The timers stand
    // still in such a step, as they do for a possessed or neutral brain.
    if (std::exchange(SkipFrame, false) || charCtrl->IsPossessed()) return;
    if (IsFriendly) {
        charCtrl->InputMoveUp(0);
        charCtrl->InputMoveRight(0);
        return;
    }
    if (charCtrl->HasEffect(CharacterEffect::Blind)) WanderBlind();

    AdvanceTimers();
    AIGameManager::Coordinate();
    // Compared after Coordinate, so a directive changed there drops the old run, wait or tackle in
    // this same step. A change made later, as by TestReachable, is noticed in the next one.
    if (std::exchange(previousDirective, currentDirective) != currentDirective)
        currentSubDir = SubDirectives::None;
    if (std::exchange(OverrideApplied, false)) ReleaseInputs();
    RunScheduledAction();
    // Has to precede everything below, which reads distances and side from seen.
    LookAtTarget();

    JumpInZones();
    if (!charCtrl->IsGrounded()) return SteerInAir();

    // The methods in this block dereference seen.character without a test of their own. Support
    // and LineGuardDistance brains get no further here than blocking and dodging.
    if (seen.character && !IsFollowingPlayer) {
        ConsiderBlock();
        ConsiderDodge();
        if (!OverrideApplied && attackType == AIAttackType::Melee) ConsiderJumpStrike();
        if (!OverrideApplied && attackType == AIAttackType::Melee) ConsiderMeleeShot();
        if (!OverrideApplied && attackType == AIAttackType::Distance) ConsiderShot();
    }
    if (!OverrideApplied) Move();
}

void AIController::WanderBlind() {
    ReleaseInputs();
    const float fromCamera = Object().Position().x - CameraX();
    // Too far from the camera it only walks back, and the countdown to the next whim rests: at 12
    // to the right the input is -1.
    if (std::abs(fromCamera) > BLIND_LEASH) return charCtrl->InputMoveRight(-Sign(fromCamera));

    blindTimeout -= Clock::STEP;
    if (blindTimeout >= 0) return;
    // Added rather than assigned, so the overshoot of the last step is not lost and the whims keep
    // an even rhythm.
    blindTimeout += BLIND_PERIOD;
    enum Whim { StrikeLeft, StrikeRight, Grope, COUNT };
    const int whim = Random::Range(0, COUNT);
    if (whim != Grope) {
        charCtrl->TurnedRight = whim == StrikeRight;
        charCtrl->InputStrike(AttackId::Strike1);
    } else if (!charCtrl->IsIncappedFully()) {
        charCtrl->ForcePlayAnimation("Blind");
    }
}

void AIController::AdvanceTimers() {
    for (float* timer : {&PressAttackTimer, &jumpDelay, &MeleeRangeattackTimer, &timerSinceSuperstrike,
                         &timerSinceShortdistanceStrike}) {
        *timer -= Clock::STEP;
    }
    for (float* timer : {&timeSinceJumpstriked, &timeSinceBlocked, &testReachableTimer,
                         &DodgeJumpsDecisionTimer, &timerSinceTackled}) {
        *timer += Clock::STEP;
    }
}

void AIController::RunScheduledAction() {
    if (scheduledActions.empty() || charCtrl->IsIncappedFully()) return;
    // Taken out of the queue before it runs, so the action may itself schedule others or clear the
    // queue. While the fighter is incapacitated the queue is kept and waits.
    const std::function<void()> action = std::move(scheduledActions.front());
    scheduledActions.erase(scheduledActions.begin());
    action();
}

void AIController::LookAtTarget() {
    // Resetting first leaves distances of 1000 and no character when there is no target, so the
    // usual range tests fail by themselves.
    seen = {};
    if (!target) return;
    const Vec3 distance = glm::abs(target->LocalPosition() - Object().LocalPosition());
    seen = {target->GetComponent<CharController>(), distance.x, distance.y, distance.z,
            target->Position().x > Object().Position().x};
}

bool AIController::IsReadyToJump() const {
    // A body at rest on the tilted floor keeps a trace of vertical speed.
    constexpr float AT_REST = 1e-3f;
    return myPhys->GetVelocityY() <= AT_REST && myPhys->GetAddedForce().y <= 0 && charCtrl->IsCanControl() &&
           jumpDelay <= 0;
}

void AIController::Jump() {
    charCtrl->InputJump(1);
    // Shared by both kinds of jump: after a jump in a zone, ConsiderJumpStrike finds IsReadyToJump
    // false in the same step.
    jumpDelay = JUMP_INTERVAL;
}

void AIController::JumpInZones() {
    // A zone that has been switched off or destroyed reports no exit.
    std::erase_if(aiVolumes,
                  [](const Ref<AIVolume>& zone) { return !zone || !zone->Object().ActiveInHierarchy(); });
    const bool inZone = std::ranges::any_of(aiVolumes, [](const Ref<AIVolume>& zone) { return zone->Jump; });
    // Leaves OverrideApplied alone, so a brain still on the ground goes on walking and takes its
    // direction into the jump.
    if (inZone && IsReadyToJump() && charCtrl->CanJump()) Jump();
}

void AIController::SteerInAir() {
    // Makes the next step release these inputs; while the fighter is still in the air they are
    // then given again.
    OverrideApplied = true;
    charCtrl->InputMoveRight(charCtrl->Facing());
    charCtrl->InputMoveUp(0);
    const bool strikes = JumpstrikesEnabled && seen.distY < JUMP_STRIKE_MAX_HEIGHT &&
                         seen.distX < AttackRange + 0.3f && timeSinceJumpstriked > JUMP_STRIKE_INTERVAL &&
                         !IsFollowingPlayer;
    charCtrl->InputStrike(strikes ? AttackId::JumpStrike : AttackId::None);
    // Counted from the blow and not from the take-off, so the following steps in the air ask for
    // no second one.
    if (strikes) timeSinceJumpstriked = 0;
}

// With the target on the right, this fighter must look right and the target left.
bool AIController::IsFaceToFace() const {
    return charCtrl->IsTurnedRight() == seen.isRight && seen.character->IsTurnedRight() != seen.isRight;
}

void AIController::ConsiderBlock() {
    if (!BlockingEnabled || timeSinceBlocked <= BLOCK_INTERVAL || seen.distZ >= THREAT_LANE ||
        !IsFaceToFace())
        return;
    const CharController& foe = *seen.character;
    const bool strike =
        seen.distX <= 1.8f && foe.IsAttacking() && !HasFlag(foe.Info, InfoFlags::DistanceAttack);
    const bool tackle = seen.distX <= 3 && foe.IsTackleActive();
    // The reach grows with the kind of attack: at 2.5 a plain strike is still ignored, while a
    // tackle or a strike out of a dodge is answered.
    const bool dodgeStrike = seen.distX <= 3.5f && foe.IsDodgeAttacking();
    if (!(strike || tackle || dodgeStrike) || !(charCtrl->IsCanControl() || charCtrl->IsAttackPrepare()))
        return;

    // Reset before the roll, so a failed roll also costs the full interval. Rolling again in every
    // step would let even a low efficiency succeed soon.
    timeSinceBlocked = 0;
    // BlockTackleAlways passes over the roll, but not over BlockingEnabled or the interval.
    if (Percentile() > BlockingEfficiency && !(tackle && BlockTackleAlways)) return;
    Log::Debug("BLOCK DECISION {} , isattacking {} , blockTackle - {}", target->name,
               Spelled(foe.IsAttacking()), Spelled(tackle));
    OverrideApplied = true;
    charCtrl->ForceBlock();
}

void AIController::ConsiderDodge() {
    if (!DodgingEnabled || DodgeJumpsDecisionTimer <= DODGE_INTERVAL || !IsFaceToFace()) return;
    // Only an opponent in the air and within 2 along x is worth a dodge; until there is one the
    // timer is left running.
    const bool jumpedAt = seen.distZ < THREAT_LANE && seen.distX <= 2 && !seen.character->IsGrounded();
    if (!jumpedAt || !charCtrl->IsCanControl()) return;

    DodgeJumpsDecisionTimer = 0;
    if (Percentile() > DodgeJumpsChance) return;
    charCtrl->InputDodge();
    OverrideApplied = true;
}

// It only takes off here; SteerInAir strikes.
void AIController::ConsiderJumpStrike() {
    // A narrow band around 4, so that the flight ends near the target. A lost toss below starts no
    // timer, and the toss is repeated in each step spent inside the band.
    const bool atTakeOff = seen.distX > 3.9f && seen.distX < 4.1f && seen.distY < JUMP_STRIKE_MAX_HEIGHT &&
                           seen.distZ < AttackRangeZ && charCtrl->IsTurnedRight() == seen.isRight;
    if (!JumpstrikesEnabled || !atTakeOff || !IsReadyToJump() || timeSinceJumpstriked <= JUMP_STRIKE_INTERVAL)
        return;
    if (!seen.character->IsAttackable() || Random::Value() <= 0.5f) return;
    OverrideApplied = true;
    charCtrl->InputMoveUp(0);
    Jump();
}

void AIController::ConsiderMeleeShot() {
    if (!MeleeCanRangeattack || MeleeRangeattackTimer > 0 || PressAttackTimer > 0) return;
    if (!IsWithinCamera(9) || seen.distZ >= SHOT_LANE || seen.distX <= MeleeRangeattackMinDist) return;
    if (!seen.character->IsAttackable() || charCtrl->IsInvulnerable()) return;
    OverrideApplied = true;
    MeleeRangeattackTimer = MeleeRangeattackDelay;
    // A cancelled shot becomes None but still passes through Strike, so it uses up both delays and
    // the brain does not ask again at once.
    Strike(Ask(OnOrdinaryStrike, AttackId::Superstrike).value_or(AttackId::None));
}

void AIController::ConsiderShot() {
    if (!seen.character->IsAttackable() || charCtrl->IsInvulnerable() || !IsWithinCamera(11)) return;
    const bool inLane = seen.distZ < SHOT_LANE;
    const bool ready = PressAttackTimer <= 0;
    // ShortDistanceStrikeIgnoreAttackTimer lets a close blow come while PressAttackTimer is still
    // running; its own interval applies in either case.
    const bool pointBlank = ShortDistanceStrikeEnabled && inLane &&
                            (ready || ShortDistanceStrikeIgnoreAttackTimer) &&
                            seen.distX <= ShortDistanceStrikeLimit && timerSinceShortdistanceStrike <= 0;
    if (!pointBlank && !(ready && (inLane || InstaShotIgnoresZ))) return;

    const std::optional<int> attack =
        Ask(OnOrdinaryStrike, pointBlank ? AttackId::Strike4 : AttackId::Strike1);
    // After a cancel the interval is set to 0, so the handler is asked again in the next step.
    // OverrideApplied stays false then, and Move still runs.
    if (pointBlank) timerSinceShortdistanceStrike = attack ? ShortDistanceStrikeInterval : 0;
    if (!attack) return;
    OverrideApplied = true;
    Strike(*attack);
}

void AIController::Strike(int attackID) {
    charCtrl->InputStrike(attackID);
    // With a delay of 0 the timer is not touched, and this method sets no pause before the next
    // attack.
    if (DelayBetweenAttacks > 0) PressAttackTimer = DelayBetweenAttacks;
    if (charCtrl->IsCanControl()) charCtrl->TurnedRight = seen.isRight;
}
