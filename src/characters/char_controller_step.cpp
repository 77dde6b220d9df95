/*
 * Runs one simulation step of a fighter in an order on which its parts depend: clip hash, effects
 * and timers, then the probes, death, movement by status, and after that the models and the
 * animator. The probes read the capsule shaped just before them, and movement reads what the
 * probes found. The animator is fed after movement so that it gets the status and speed which the
 * step arrived at. The helpers also settle falls out of the level, regrow the magic shield and
 * take the dead from collapse to being switched off.
 */
#include "ai/ai_game_manager.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/rules/mode_rules.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace {

constexpr float LIFE_BAR_POINTS_PER_SECOND = 60;
constexpr float FALL_OUT_HEIGHT = -20;
constexpr std::array<int, 3> FALL_PRICE_BY_DIFFICULTY = {25, 50, 100};
constexpr float SHIELD_RESTORE_DELAY = 3;
constexpr float SHIELD_RESTORE_INTERVAL = 0.3f;
constexpr float CAPSULE_OVERRIDE_UNSET_BELOW = -1000;
constexpr float DODGE_RADIUS_FACTOR = 0.3f;
/// The share of the dodge at which the capsule leans farthest back.
constexpr float DODGE_PEAK = 0.3f;
constexpr float IDLER_SECONDS = 300;
constexpr float CORPSE_SECONDS = 15;
constexpr float BOOSTED_JUMP_MIN_SECONDS = 0.5f;
constexpr float JUMP_STRIKE_DRIFT = 0.7f;
constexpr float CLIP_DRIVE_SPEED = 6;

}  // namespace

void CharController::OnStep() {
    UpdateAnimationHash();
    oneFrameSuperstrikeProc = false;
    ApplyScheduledOverrides();
    FollowLifePools();
    if (std::exchange(scheduleDeathScream, false)) DeathScream(true);
    UpdateEffects();
    if (Object().Position().y < FALL_OUT_HEIGHT) FallOutOfLevel();
    BreakInterruptedThrow();
    RestoreMagicShield();
    // Before the probes, which take their radius and height from the capsule. In turn it sees
    // bIsBlockedBwd as the previous step left it.
    ShapeCapsule();
    AdvanceTimers();
    if (ModeRules::Current().DovirezizInPlay()) AdvanceDovirezizTimers();
    RegenerateStamina();
    Update_IsGrounded();
    // Before MoveByStatus, so a collapse that begins here already moves as HurtFall in this step.
    if (IsDead()) CollapseAndDie();
    // The rest of the step is skipped for good. A dead player keeps stepping.
    if (!IsPlayer && bDied && deathTimer > CORPSE_SECONDS) return SwitchOff();

    if (bIsGrounded) EndFallStrikeOnLanding();
    // Both are cleared because a knocked-down body moves by overrideSpeedX and the others by
    // speedX.
    if (bIsBlockedFwd) speedX = overrideSpeedX = 0;
    if (!bCanControl) FollowClipDrive();
    const float movementSpeed = MoveByStatus();
    PushWithDodgeStrike();
    Update_Speed();
    FeedAnimator(movementSpeed);
    DriveMaterials();
    if (DovirezizPossessMode) CatchBodyToPossess();
}

void CharController::FollowLifePools() {
    // With LifeMultiplicator at 1, a loss of 30 points takes half a second to catch up.
    const float rate = Clock::STEP * LIFE_BAR_POINTS_PER_SECOND * LifeMultiplicator;
    LifeInertia = MoveTowards(LifeInertia, CurrentLife, rate);
    MagicLifeInertia = MoveTowards(MagicLifeInertia, CurrentMagicLife, rate);
    TempShieldsInertia = MoveTowards(TempShieldsInertia, TempShields, rate);
}

void CharController::FallOutOfLevel() {
    if (IsPlayer && !IsDead()) {
        const int price = ModeRules::Current().FallPrice(
            FALL_PRICE_BY_DIFFICULTY.at(ToInt(Persistence::GetDifficulty())), this);
        const std::optional<Vec3> respawnPoint = CameraParentBehavior::GetRespawnCoordinates();
        // The price must be less than all three pools together: 50 is too much for 30 life and 20
        // shield, and the fall then kills. So does a level with no respawn point.
        if (respawnPoint && price < CurrentLife + CurrentMagicLife + TempShields) {
            DoDmg(price);
            // Otherwise touching ground after the respawn could still count as the landing of a
            // throw.
            chargedThrow = false;
            Object().SetLocalPosition(*respawnPoint);
            physComp->Halt();
            // Only now, back on the ground: a load that this takes from his hands falls where he stands.
            ImposeStatus(CharStatus::None);
            PlayResurrectFX();
            return;
        }
    }
    CurrentLife = 0;
    // The body is still below the line in the next step, so this flag keeps ProcessDeath to a
    // single call.
    if (!std::exchange(bDied, true)) ProcessDeath();
}

void CharController::RestoreMagicShield() {
    if (AIGameManager::IsFighting()) {
        wasInFight = true;
        magicLifeRestoreTimer = 0;
        return;
    }
    // A shield that has been broken stays broken.
    if (CurrentMagicLife < 1 || CurrentMagicLife >= MagicLife) return;
    magicLifeRestoreTimer += Clock::STEP;
    if (magicLifeRestoreTimer > SHIELD_RESTORE_DELAY) {
        ++CurrentMagicLife;
        // Going back by 0.3 instead of to 0 makes the first point wait 3 seconds and the later
        // ones 0.3 each: 10 points take about 5.7 seconds. A fight starts the wait again.
        magicLifeRestoreTimer -= SHIELD_RESTORE_INTERVAL;
    }
}

void CharController::ShapeCapsule() {
    const float heightChange = CapsuleHeightOverride < CAPSULE_OVERRIDE_UNSET_BELOW
                                   ? myAnimator->GetFloat(sCapsuleHeightDiff)
                                   : CapsuleHeightOverride;
    float radius = capsColliderInitalRadius;
    float lean = 0;
    // With a wall behind, the capsule keeps its full radius and does not lean.
    if (CurrentAnimationHash == AnimationHash_Dodge && !bIsBlockedBwd) {
        radius *= DODGE_RADIUS_FACTOR;
        // Is 1 at 0.3 of the clip, 0.4 at its start and 0 from 0.8 on. An initial radius of 0.5
        // shrinks to 0.15, and at the peak the centre sits 0.5 behind.
        const float share = std::max(0.f, 1 - 2 * std::abs(CurrentAnimationNormalizedTime - DODGE_PEAK));
        lean = -Facing() * share * capsColliderInitalRadius;
    }
    // Half the change goes into the centre below, which keeps the lower end in place: 0.4 shorter
    // lowers the centre by 0.2 and the top by 0.4.
    capsCollider->SetHeight(capsColliderInitalHeight + heightChange);
    capsCollider->SetRadius(radius);
    // The root is turned to the side view, so its own z runs along the level.
    capsCollider->SetCenter({0, heightChange / 2, lean});
}

void CharController::AdvanceTimers() {
    if (status != CharStatus::None) {
        statusTimer += Clock::STEP;
        ++statusFrames;
    }
    for (float* timer : {&timeSinceLastAttack, &timeSinceNextAttackInputed, &timeSinceGotHit, &timeSinceGetup,
                         &lastTargetTimer, &jumpTimer, &LastDmgTimer, &timeSinceBlock, &timeSinceMoved}) {
        *timer += Clock::STEP;
    }
    if (bDied) deathTimer += Clock::STEP;
    // These two count down and run on below 0, which MayShowNotice relies on: it waits for a value
    // under 0.
    attackPrepareTime -= Clock::STEP;
    antispamTimer -= Clock::STEP;
    if (timeSinceMoved >= IDLER_SECONDS) Persistence::SteamSetAchievment(SteamAchievments::Idler);
}

void CharController::CollapseAndDie() {
    using enum CharStatus;
    // Effects stand still for the dead, so a stun would never hand control back.
    if ((bCanControl || status == UnderEffect) && !KnockdownImmunity && !ImmuneToHurtfallStatus &&
        !IsOneOf(status, {Hurt, Down, HurtFall})) {
        DisableControlEvent();
        // No force and no speed, so the body drops where it stands. dir points against the facing,
        // which picks the forward fall.
        ForceKnockdown(TurnedRight ? -1 : 1, 0);
    }
    // Death is dealt with only when the body lies, and once, because bDied stays set.
    if (status != Down || bDied) return;

    bDied = true;
    ProcessDeath();
    // A handler of the death may have brought the character straight back.
    if (deathDecal && bDied) {
        spawnedDeathDecal = World::Instantiate(deathDecal, &Object());
        spawnedDeathDecal->SetLocalEulerAngles({90, 0, Random::Range(0.f, 360.f)});
    }
}

void CharController::SwitchOff() {
    SetEnabled(false);
    // A trigger rests on nothing, so with gravity left on the corpse would sink through the floor.
    physComp->ForceDisableGravity();
    capsCollider->SetTrigger(true);
}

void CharController::EndFallStrikeOnLanding() {
    // The ground is still within reach just after takeoff, so contact ends a boosted jump only
    // when more than 0.5 seconds have passed.
    const bool boostSpent = boostedJump && jumpTimer > BOOSTED_JUMP_MIN_SECONDS;
    if (boostSpent) boostedJump = false;
    if (status == CharStatus::FallStrike && (boostSpent || CharacterClass == CharClass::Archer)) {
        SetStatus(CharStatus::None);
    }
}

void CharController::FollowClipDrive() {
    if (IsPlayer && CurrentAnimationHash == AnimationHash_JumpStrike) {
        // Applied in each step, so without new input 6 falls to 4.2 and then 2.94.
        speedX *= JUMP_STRIKE_DRIFT;
        return;
    }
    // A curve value of 0.5 with a stretching of 1 gives 3 units along the facing; a negative one
    // moves the body backwards.
    speedX = myAnimator->GetFloat(sSpeedXCurve) * Facing() * CLIP_DRIVE_SPEED * GetCurrentTimeStretching();
    speedZ = 0;
}

void CharController::FeedAnimator(float movementSpeed) {
    Animator& animator = *myAnimator;
    animator.SetFloat(sTackleMultiplier, tackleSpeedMultiplier);
    animator.SetFloat(sSlideMultiplier, slideSpeedMultiplier);
    // This is the answer of MoveByStatus, not the true velocity: a slide shows its speed, while
    // tackles, falls and scripted moves show 0.
    animator.SetFloat(sMovementSpeed, movementSpeed);
    animator.SetBool(sInAir, !bIsGrounded);
    animator.SetFloat(sVertSpeed, physComp->GetVelocityY());
    animator.SetInteger(sAttackType, attackID);
    animator.SetInteger(sStatus, ToInt(status));
    animator.SetInteger(sHurtID, actualHurtID);
    animator.SetFloat(sAttackPrepareTime, attackPrepareTime);
    animator.SetFloat(sHurtSpeedMultiplier, hurtSpeedMultiplier);
    UpdateSpeedMultipliers();
}
