#include "ai/ai_controller.h"
#include "ai/ai_game_manager.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "engine/base/random.h"

namespace {

constexpr float X_THRESHOLD = 0.2f;
constexpr float RUN = 1.5f;
/// An input too small to move the fighter, which still turns it.
constexpr float TURN_ONLY = 0.000001f;
/// How far in depth a brain steps aside to pass its target, and a companion walks beside the player.
constexpr float DETOUR = 2.5f;
constexpr float FLANK_DISTANCE = 7;
constexpr float FLANK_FROM_CAMERA = 6;
constexpr float QUEUE_FROM_CAMERA = 9.5f;
constexpr float LANE_GAP = 1.1f;
/// Less than the gap that is left when a brain stops just short of its lane.
constexpr float SAME_LANE = 0.75f;
constexpr float TACKLE_START = 2.8f;
constexpr float TACKLE_INTERVAL = 2;
constexpr float RETEST_SECONDS = 0.5f;

Vec2 GroundPoint(const GameObject& object) {
    return {object.LocalPosition().x, object.LocalPosition().z};
}

}  // namespace

void AIController::Move() {
    switch (currentSubDir) {
        case SubDirectives::None: return Plan();
        case SubDirectives::RunTo: return RunPast();
        case SubDirectives::Tackle: return RunUpToTackle();
        case SubDirectives::WaitAndStrike:
        case SubDirectives::Superstrike: return WaitAndStrike();
    }
}

void AIController::Plan() {
    if (!seen.character) {
        if (!IsFollowingPlayer) ReleaseInputs();
        return;
    }
    // Taken first: a goal that cannot be reached changes the directive.
    const bool onWantedSide = (GroundPoint(Object()).x > GroundPoint(*target).x) == WantsRightSide();
    Vec2 goal = GroundPoint(Object());
    switch (currentDirective) {
        case AIDirectives::Freeze: break;
        case AIDirectives::None: goal = GoalOnFlank(); break;
        case AIDirectives::Line_Align:
            goal = {lineguardTarget ? lineguardTarget->LocalPosition().x : goal.x, GroundPoint(*target).y};
            break;
        default: goal = GoalBesideTarget();
    }
    charCtrl->InputStrike(AttackId::None);
    if (currentSubDir != SubDirectives::None || !WalkTo(goal) || IsFollowingPlayer) return;

    if (onWantedSide || currentDirective == AIDirectives::Line_Align) {
        currentSubDir = SubDirectives::WaitAndStrike;
        TurnToward(GroundPoint(Object()).x < GroundPoint(*target).x);
    }
}

bool AIController::WantsRightSide() const {
    return currentDirective == AIDirectives::Closeup_Right && !IsFollowingPlayer;
}

Vec2 AIController::GoalBesideTarget() {
    const Vec2 own = GroundPoint(Object());
    const Vec2 foe = GroundPoint(*target);
    const float spotX = foe.x + (WantsRightSide() ? AttackRange : -AttackRange);

    if ((own.x > foe.x) != WantsRightSide()) {
        const float detour = DetourSide(own, foe);
        if (std::abs(own.y - foe.y) > 2 || detour == 0) {
            if (!TestReachable({spotX, foe.y})) return own;
            currentSubDir = SubDirectives::RunTo;
            currentSubDirParam.x = spotX;
        }
        return {own.x, foe.y + DETOUR * detour};
    }

    float aside = 0;
    if (IsFollowingPlayer && currentDirective == AIDirectives::FollowPlayer_UpLeft) aside = DETOUR;
    if (IsFollowingPlayer && currentDirective == AIDirectives::FollowPlayer_DownLeft) aside = -DETOUR;
    const float side = WantsRightSide() ? 1.f : -1.f;
    Vec2 goal{spotX, foe.y + aside};
    if (!TestReachable(goal)) goal = own;
    if (std::abs(own.y - goal.y) >= AttackRangeZ + aside) return goal;

    if (seen.distX < AttackRange) return {own.x, goal.y};
    if (!IsFollowingPlayer) ConsiderCharge(side);
    return goal;
}

/// The side in depth on which to pass the target: its own, unless a wall leaves no room there. 0 when neither
/// has.
float AIController::DetourSide(const Vec2& own, const Vec2& foe) const {
    for (const float side : {Sign(own.y - foe.y), -Sign(own.y - foe.y)}) {
        // Two probes, because one at the full distance could lie behind a thin wall.
        if (HasRoomAt(foe + Vec2(0, side * 1.1f)) && HasRoomAt(foe + Vec2(0, side * 2.1f))) return side;
    }
    return 0;
}

/// In the target's lane but out of reach, on its left (-1) or right (+1).
void AIController::ConsiderCharge(float side) {
    if (TackleEnabled && seen.distX >= TackleDistance && timerSinceTackled >= TACKLE_INTERVAL &&
        !seen.character->IsIncapacitated() && !charCtrl->IsIncapacitated()) {
        currentSubDir = SubDirectives::Tackle;
        currentSubDirParam = {GroundPoint(*target).x + side * TACKLE_START, 0, side};
        return;
    }
    const float nearest = SuperstrikeParams.x;
    const float farthest = SuperstrikeParams.y;
    if (!SuperstrikesEnabled || timerSinceSuperstrike > 0 || seen.distX < nearest || seen.distX > farthest)
        return;
    if (!seen.character->IsAttackable() || !charCtrl->IsCanControl() || charCtrl->IsInvulnerable()) return;
    if (SuperstrikeParams.w > static_cast<float>(Random::Range(0, 100)))
        currentSubDir = SubDirectives::Superstrike;
    timerSinceSuperstrike = SuperstrikeParams.z;
}

Vec2 AIController::GoalOnFlank() {
    const Vec2 own = GroundPoint(Object());
    const float foeX = GroundPoint(*target).x;
    const bool onRight = own.x > foeX;
    const float flank = foeX + (onRight ? FLANK_DISTANCE : -FLANK_DISTANCE);
    Vec2 goal{Clamp(flank, CameraX() - FLANK_FROM_CAMERA, CameraX() + FLANK_FROM_CAMERA), own.y};
    if (!TestReachable(goal)) return own;

    // Those who wait on one side spread out in depth; the earlier brain keeps its lane. Where a wall leaves
    // no further lane, they queue behind one another.
    int ahead = 0;
    for (const Ref<AIController>& other : AIGameManager::activeAI) {
        if (other->ID >= ID || other->currentDirective != AIDirectives::None || other->target != target)
            continue;
        const Vec2 theirs = GroundPoint(other->Object());
        if ((theirs.x > foeX) != onRight || std::abs(theirs.y - own.y) >= 1) continue;
        goal.y = std::max(goal.y, theirs.y + LANE_GAP);
        if (std::abs(theirs.y - own.y) < SAME_LANE) ++ahead;
    }
    if (goal.y == own.y || HasRoomAt(goal)) return goal;
    const float queue = LANE_GAP * static_cast<float>(onRight ? ahead : -ahead);
    return {Clamp(goal.x + queue, CameraX() - QUEUE_FROM_CAMERA, CameraX() + QUEUE_FROM_CAMERA), own.y};
}

bool AIController::HasRoomAt(const Vec2& point) const {
    const Vec3 local{point.x, target->LocalPosition().y, point.y};
    return charCtrl->TestPositionReachable(LevelSettings::SPT()->TransformPoint(local));
}

/// Gives up the directive when the point cannot be reached. For a while after that every point passes.
bool AIController::TestReachable(const Vec2& point) {
    if (testReachableTimer <= RETEST_SECONDS || HasRoomAt(point)) return true;

    Log::Debug("[AI] {}: Couldn't reach point during {} pt A", Object().name, EnumName(currentDirective));
    testReachableTimer = 0;
    currentDirective = AIDirectives::None;
    return false;
}

/// Returns whether it has arrived.
bool AIController::WalkTo(const Vec2& goal) {
    constexpr float RUNNING_DISTANCE = 10;
    const Vec2 way = goal - GroundPoint(Object());
    const bool atX = std::abs(way.x) <= X_THRESHOLD;
    const bool inLane = std::abs(way.y) <= AttackRangeZ;
    const float pace = inLane && std::abs(way.x) > RUNNING_DISTANCE ? RUN : 1;
    charCtrl->InputMoveRight(atX ? 0 : Sign(way.x) * pace);
    charCtrl->InputMoveUp(inLane ? 0 : Sign(way.y));
    if (!atX) GoRoundObstacle();
    return atX && inLane;
}

/// Out of sight nobody could reach one who is caught behind a barrel, and the camera would wait for ever.
void AIController::GoRoundObstacle() {
    constexpr float SIDESTEP_SECONDS = 0.8f;
    constexpr float PROBE_DEPTH = 1.5f;
    if (sidestepTimer <= 0 && charCtrl->IsBlockedFwd() && !IsWithinCamera(9)) {
        sidestepSide = HasRoomAt(GroundPoint(Object()) + Vec2(charCtrl->Facing(), PROBE_DEPTH)) ? 1 : -1;
        sidestepTimer = SIDESTEP_SECONDS;
    }
    if (sidestepTimer <= 0) return;
    sidestepTimer -= Clock::STEP;
    charCtrl->InputMoveUp(sidestepSide);
}

void AIController::TurnToward(bool right) {
    charCtrl->InputMoveRight(charCtrl->IsTurnedRight() == right ? 0 : right ? TURN_ONLY : -TURN_ONLY);
}

void AIController::RunPast() {
    // A run sends no blow, and must say so: a blow begun on the way would otherwise stay asked for, and a
    // fighter who cannot move while he deals it would begin it again and again and never run on.
    charCtrl->InputStrike(AttackId::None);
    const float way = currentSubDirParam.x - GroundPoint(Object()).x;
    if (std::abs(way) < 0.3f || charCtrl->IsBlockedFwd()) {
        currentSubDir = SubDirectives::None;
        return;
    }
    charCtrl->InputMoveUp(0);
    charCtrl->InputMoveRight(Sign(way) * RUN);
}

void AIController::RunUpToTackle() {
    charCtrl->InputStrike(AttackId::None);
    const float side = currentSubDirParam.z;
    if ((GroundPoint(Object()).x > currentSubDirParam.x) == (side > 0)) {
        charCtrl->InputMoveRight(-side * RUN);
        charCtrl->InputMoveUp(0);
        return;
    }
    charCtrl->SetStatus(CharStatus::Tackle);
    currentSubDir = SubDirectives::None;
    timerSinceTackled = 0;
}

void AIController::WaitAndStrike() {
    if (!seen.character) {
        currentSubDir = SubDirectives::None;
        return;
    }
    const bool canAct = seen.character->IsAttackable() && charCtrl->IsCanControl();
    if (seen.character->IsCanControl()) TurnToward(GroundPoint(*target).x >= GroundPoint(Object()).x);

    const bool inRange = seen.distX <= AttackRange + 0.5f && seen.distZ <= AttackRangeZ &&
                         (attackType != AIAttackType::Distance || IsWithinCamera(9));
    if (!inRange) waitTimer += Clock::STEP;

    if (canAct && currentSubDir == SubDirectives::Superstrike) {
        const std::optional<int> attack = Ask(OnSuperStrike, AttackId::Superstrike);
        currentSubDir = SubDirectives::None;
        if (attack) return charCtrl->InputStrike(*attack);
        if (!charCtrl->IsCanControl()) return;
    }

    // Those without a spot are staggered, so that they do not all move off together.
    const float patience = currentDirective != AIDirectives::None ? StayAtSpotTime : 2.5f + 0.1f * (ID % 3);
    if (waitTimer > patience) {
        charCtrl->InputStrike(AttackId::None);
        waitTimer = 0;
        currentSubDir = SubDirectives::None;
    } else if (canAct && inRange && PressAttackTimer <= 0) {
        StrikeFromSpot();
    } else {
        ReleaseInputs();
    }
}

void AIController::StrikeFromSpot() {
    PressAttackTimer =
        DelayBetweenAttacks > 0 ? DelayBetweenAttacks : charCtrl->TimeToAttack + charCtrl->AverageAttackSpeed;
    const bool pointBlank = ShortDistanceStrikeEnabled && seen.distX <= ShortDistanceStrikeLimit &&
                            timerSinceShortdistanceStrike <= 0;
    if (pointBlank) {
        timerSinceShortdistanceStrike = ShortDistanceStrikeInterval;
        if (ShortDistanceStrikeDelay > std::max(DelayBetweenAttacks, 0.f))
            PressAttackTimer = ShortDistanceStrikeDelay;
    }
    if (const std::optional<int> attack =
            Ask(OnOrdinaryStrike, pointBlank ? AttackId::Strike4 : AttackId::Strike1)) {
        charCtrl->InputStrike(*attack);
    } else {
        ReleaseInputs();
    }
}
