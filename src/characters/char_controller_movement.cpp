/*
 * Turns stick and button input into speedX, speedZ and jump impulses, and probes the level around
 * the body. The two move inputs only record speeds and facing; MoveByStatus hands them to physComp
 * later. Update_IsGrounded has to run before that, because it sets bIsGrounded, the blocked flags
 * and overlappedCharacters, on which jumping, movement and contact hits depend. Update_Speed then
 * turns the models to suit the speeds. While DovirezizPossessing is set, moves and jumps go to the
 * possessor, and a dodge is dropped.
 */
#include "characters/char_controller.h"
#include "characters/fighter_layers.h"
#include "characters/inclined_physics.h"
#include "core/level_space.h"
#include "core/rules/mode_rules.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace {

constexpr float SPEED_PER_PACE = 3;
constexpr float DEPTH_SPEED = 4;
constexpr float RUN_PACE = 2;
constexpr float ROGUE_SPRINT_PACE = 2.5f;
constexpr float MAGE_SPRINT_PACE = 2.8f;
/// Poisoned or carrying.
constexpr float BURDENED_PACE = 0.7f;
// Not zero, so InputMoveRight gets past its exit for pace == 0 and still sets TurnedRight from the
// sign.
constexpr float TURN_ON_THE_SPOT_PACE = 0.000001f;

constexpr float JUMP_FORCE = 30;
constexpr float ARCHER_JUMP = 1.13f;
constexpr float JUST_JUMPED_SECONDS = 0.1f;

constexpr float GROUND_PROBE_INSET = 0.1f;
constexpr float GROUND_PROBE_REACH = 0.2f;
/// One step into a jump the feet are 0.116 up. The probe must still find the ground then, because that is
/// what gives back the jump that a double jump spends.
constexpr float CONTACT_TOLERANCE = 0.03f;
constexpr float WALL_PROBE_INSET = 0.01f;
constexpr float WALL_PROBE_STEP = 0.1f;
constexpr float MIN_BLOCKED_SPEED = 0.3f;
constexpr float GROUND_RAY_LENGTH = 10;
constexpr float REACHABILITY_LIFT = 2;

constexpr int SPELL_UP = 0, SPELL_LEFT = 1, SPELL_DOWN = 2, SPELL_RIGHT = 3;

/// The model's yaw by [moves along x][depth: none, away, nearer][faces right, left].
constexpr float MODEL_YAW[2][3][2] = {{{0, 180}, {295, 255}, {75, 105}}, {{0, 180}, {315, 225}, {45, 135}}};

float WithSignOf(float pace, float q) {
    return q == 0 ? 0 : Sign(q) * pace;
}

// The pointer aims into hits, so it is good only as long as that list lives. GetDistToGround keeps
// the list in a local for this reason; the other callers pass a temporary and only test for null.
const CastHit* FirstSolid(const CastHits& hits) {
    for (const CastHit& hit : hits) {
        if (!hit.collider->IsTrigger()) return &hit;
    }
    return nullptr;
}

}  // namespace

// True means that the menu has taken the stick, and both callers then go on with q = 0 so that the
// mage stands still. The slot changes only at full tilt: q = 0.5 keeps UtilitySlot but is
// swallowed all the same.
bool CharController::PickSpellWithStick(float q, int positiveSlot, int negativeSlot) {
    if (CharacterClass != CharClass::Mage || !UtilityMode) return false;
    if (q >= 1) UtilitySlot = positiveSlot;
    if (q <= -1) UtilitySlot = negativeSlot;
    ProcessUtilitySlot();
    return true;
}

void CharController::InputMoveRight(float q) {
    if (DovirezizPossessing) return DovirezizPossessor->InputMoveRight(q);
    // Done before the spell menu is asked, so swapped controls mirror its left and right too.
    if (IsPlayer && ModeRules::Current().ControlsSwapped()) q = -q;
    if (PickSpellWithStick(q, SPELL_RIGHT, SPELL_LEFT)) q = 0;

    float pace = q;
    bool mayTurn = true;
    // Tested ahead of bCanControl, so a throwing warrior can turn even while control is off.
    if (status == CharStatus::Throwing && CharacterClass == CharClass::Warrior) {
        pace = WithSignOf(TURN_ON_THE_SPOT_PACE, q);
    } else if ((IsPlayer && !bCanControl && CurrentAnimationHash == AnimationHash_JumpStrike) ||
               (CharacterClass == CharClass::Archer && CurrentAnimationHash == AnimationHash_FallStrike)) {
        // The strike may drift but not turn: below, a speed against the facing is cut to 0 and one
        // along it is kept.
        mayTurn = false;
    } else if (!bCanControl || (IsIncappedStatus() && status != CharStatus::Throwing)) {
        // Leaves speedX as it is instead of zeroing it, because clips, slides and tackles write
        // their own speed there.
        return;
    } else if (status == CharStatus::Carrier || IsPoisoned()) {
        pace = WithSignOf(BURDENED_PACE, q);
    }

    pace = ScaleByGait(pace, q);
    speedX = SPEED_PER_PACE * pace;
    // Letting go of the stick keeps the facing and does not reset the idle clock.
    if (pace == 0) return;
    timeSinceMoved = 0;
    if (mayTurn) {
        TurnedRight = speedX > 0;
    } else if (!Faces(speedX)) {
        speedX = 0;
    }
}

// The multiplier goes by the raw stick value q, while pace may already have been replaced by the
// caller. On the ground at q = 2 a rogue with Rog_Speed gets 2.5 * SpeedMultWalkRun.y, which
// InputMoveRight turns into a speed of 7.5 times that multiplier.
float CharController::ScaleByGait(float pace, float q) const {
    // Only the sign of pace survives here: a run of 2 drops to 1 in the air, and a burdened 0.7
    // rises to 1.
    if (!bIsGrounded || RunningNotAllowed) return WithSignOf(1, pace) * SpeedMultWalkRun.x;

    if (std::abs(pace) == RUN_PACE) {
        if (PerkAllowed(Perks::Rog_Speed)) {
            pace = WithSignOf(ROGUE_SPRINT_PACE, pace);
        } else if (PerkAllowed(Perks::Mag_FastRun)) {
            pace = WithSignOf(MAGE_SPRINT_PACE, pace);
        }
    }
    if (std::abs(q) == 1) return pace * SpeedMultWalkRun.x;
    return std::abs(q) > 1 ? pace * SpeedMultWalkRun.y : pace;
}

void CharController::InputMoveUp(float q) {
    if (DovirezizPossessing) return DovirezizPossessor->InputMoveUp(q);
    if (PickSpellWithStick(q, SPELL_UP, SPELL_DOWN)) q = 0;
    if (IsIncappedFully()) return;

    if (status == CharStatus::Carrier) q = WithSignOf(BURDENED_PACE, q);
    if (SpeedMultAffectVertical) q *= SpeedMultWalkRun.x;
    // There is no steering in depth while airborne, though the input still counts as movement
    // below.
    speedZ = bIsGrounded ? DEPTH_SPEED * q : 0;
    if (q == 0) return;
    timeSinceMoved = 0;
    wasMovingUpDown = true;
}

bool CharController::CanJump() const {
    if (!CanJumpGlobal || !CanPerformAction() || status == CharStatus::Sliding) return false;
    if (bIsGrounded) return true;
    // A jump from the ground raises jumpcount to 1, and Update_IsGrounded puts it back to 0 while
    // the ground is still within reach. That leaves one jump for the air, which raises it to 1
    // again until ground is found.
    return jumpcount <= 0 &&
           (PerkAllowed(Perks::Rog_DoubleJump, true) || PerkAllowed(Perks::Mag_DoubleJump, true));
}

bool CharController::HasJumped() const {
    // InputJump restarts jumpTimer for players only, since it returns earlier for the rest.
    return jumpTimer < JUST_JUMPED_SECONDS;
}

void CharController::InputJump(float q) {
    if (DovirezizPossessing) return DovirezizPossessor->InputJump(q > 0 ? 1 : 0);
    if (!CanJump()) return;

    ++jumpcount;
    // Falling speed would otherwise eat up part of a jump made in mid-air.
    physComp->ZeroVelocityY();
    if (!IsPlayer) return AddVerticalImpulse(q);

    const bool archer = CharacterClass == CharClass::Archer;
    // The archer's q of exactly 1 is left out so that a plain press keeps his 1.13, a force of
    // 33.9 instead of 30. With Gar_Jump, q = 1.5 gives 45.
    const bool mayBoost = archer ? q != 1 && PerkAllowed(Perks::Gar_Jump) : PerkAllowed(Perks::War_Superjump);
    const float strength = mayBoost ? q : archer ? ARCHER_JUMP : 1;
    AddVerticalImpulse(strength);
    jumpTimer = 0;
    // The archer's plain 1.13 counts as boosted too. EndFallStrikeOnLanding clears the flag.
    if (strength > 1) boostedJump = true;
    // Only a double-jump perk gets a player this far in the air.
    if (!bIsGrounded) ForcePlayAnimation(AnimationHash_DoubleJump);
}

void CharController::AddVerticalImpulse(float impulse) {
    physComp->AddForce({0, JUMP_FORCE * impulse, 0});
}

void CharController::Push(float impulse) {
    if (!ImmuneToMoveEffects) physComp->AddImpulseX(impulse);
}

void CharController::InstantYOffsetEvent(float offset) {
    Object().SetPosition(Object().Position() + LevelToWorld({0, offset, 0}));
}

bool CharController::CanActOnGround() const {
    // Upward force means a jump has been asked for, so dodges, slides and potions are refused even
    // if the feet still touch.
    return CanPerformAction() && physComp->GetAddedForce().y <= 0;
}

void CharController::InputDodge() {
    if (DovirezizPossessing || !CanActOnGround()) return;
    UpdateAnimationHash();
    if (!IsIdle() && !IsWalking()) return;
    myAnimator->Play(AnimationHash_Dodge);
    if (IsPlayer) Persistence::SteamIncreaseStat(SteamStats::Dodges, 1);
}

void CharController::Update_IsGrounded() {
    const float radius = capsCollider->GetRadius();
    const float straightLength = std::max(0.f, capsCollider->GetHeight() - 2 * radius);
    const Vec3 center = Object().TransformPoint(capsCollider->GetCenter());

    // Must be saved before the new probe: MoveKnockedDown recognises a landing by the change from
    // false to true.
    bWasGrounded = bIsGrounded;
    const bool takingOff = physComp->GetAddedForce().y > 0;
    // With height 2 and radius 0.5 the reach is 0.73. The sphere of radius 0.4 then ends 1.13
    // below the centre, 0.13 under the feet, which covers the 0.116 of a jump's first step.
    const float reach = straightLength / 2 + GROUND_PROBE_REACH + CONTACT_TOLERANCE;
    bIsGrounded = !takingOff &&
                  FirstSolid(Physics::SphereCast(center, radius - GROUND_PROBE_INSET, LevelToWorld(-Axis::Up),
                                                 reach, FighterLayers::Solid(IsPlayer)));
    if (bIsGrounded) jumpcount = 0;
    ProbeAhead(center, radius, straightLength);
}

void CharController::ProbeAhead(const Vec3& center, float radius, float straightLength) {
    const float speed = status == CharStatus::HurtFall ? overrideSpeedX : speedX;
    const bool dodging = CurrentAnimationHash == AnimationHash_Dodge;
    // A dodge moves backwards and so looks behind. A body at rest looks where it faces, which
    // still finds the fighters in front of it.
    const Vec3 ahead = Axis::Right * (dodging ? -Facing() : speed == 0 ? Facing() : Sign(speed));
    // Short of the full height, so that floors and low steps are no walls.
    const Vec3 halfSpan = LevelToWorld({0, 0.2f * straightLength - 0.03f, 0});
    // Starts 0.1 ahead and sweeps 0.1 further with a radius 0.01 smaller, so it looks 0.19 past
    // the side of the capsule.
    const Vec3 start = center + WALL_PROBE_STEP * ahead;

    bIsBlockedFwd = bIsBlockedBwd = false;
    overlappedCharacters.clear();
    const LayerMask layers = FighterLayers::Solid(IsPlayer) | FighterLayers::Fighters();
    for (const CastHit& hit : Physics::CapsuleProbe(
             start + halfSpan, start - halfSpan, radius - WALL_PROBE_INSET, ahead, WALL_PROBE_STEP, layers)) {
        const GameObject& other = hit.collider->Object();
        if (FighterLayers::Fighters() & (LayerMask(1) << other.Layer())) {
            const auto character = other.GetComponent<CharController>();
            if (character && character != this) overlappedCharacters.push_back(character);
        } else if (!hit.collider->IsTrigger()) {
            bIsBlockedBwd = dodging;
            // Standing against a wall does not count as blocked; the speed has to exceed 0.3.
            bIsBlockedFwd = !dodging && std::abs(speed) > MIN_BLOCKED_SPEED;
        }
    }
}

void CharController::Update_Speed() {
    const int depth = speedZ == 0 ? 0 : speedZ > 0 ? 1 : 2;
    // Facing left is the last index 1, so moving left and away reads [1][1][1], 225 degrees, and
    // moving straight away while facing left reads 255.
    const float yaw = MODEL_YAW[speedX != 0][depth][!TurnedRight];
    for (const Ref<GameObject>& model : physComp->lSnappableChildren) {
        if (!model) continue;
        const Vec3 angles = model->LocalEulerAngles();
        if (std::abs(angles.y - yaw) > 0.01f) model->SetLocalEulerAngles({angles.x, yaw, angles.z});
    }
}

float CharController::GetDistToGround() const {
    const CastHits hits = Physics::Raycast(Object().Position(), LevelToWorld(-Axis::Up), GROUND_RAY_LENGTH,
                                           FighterLayers::Solid(IsPlayer));
    const CastHit* ground = FirstSolid(hits);
    // No solid ground within 10 units also gives 0.
    return ground ? ground->distance : 0;
}

bool CharController::TestPositionReachable(const Vec3& pos) const {
    // The sphere hangs 2 units above the capsule's usual centre, so things low on the floor do not
    // make pos unreachable.
    const Vec3 center = pos + LevelToWorld(capsCollider->GetCenter() + REACHABILITY_LIFT * Axis::Up);
    return !FirstSolid(
        Physics::OverlapSphere(center, capsCollider->GetRadius(), FighterLayers::Obstacles(IsPlayer)));
}
