/*
 * Answers the fighters and projectiles in the awareness volume with input for the CharController.
 * The trigger handlers fill two lists; OnStep advances the timers, has Watch prune the lists and
 * pick the nearest fighter on either side, then tries the reactions in order of priority. The
 * first that returns true ends the chain and sets SkipFrame, so that the AIController leaves that
 * input alone for a step. Counterattacks take a second path: OnBlock only arms a timer, and a
 * later OnStep strikes when it runs out.
 */
#include "ai/advanced_ai.h"

#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "combat_data/projectile_script.h"
#include "core/level_settings.h"
#include "engine/physics/collider.h"

namespace {

constexpr float RIPOSTE_DELAY = 0.1f;
constexpr float DEFLECT_DISTANCE = 2.7f;

/// Returns whether a running timer has run out in this step.
bool RunsOut(float& timer) {
    // Zero or less means idle: the first test stops the countdown there, so a timer reports true
    // in one step and then stays quiet until it is armed again.
    return timer > 0 && (timer -= Clock::STEP) <= 0;
}

Vec3 Offset(const Component& from, const Component& to) {
    return to.Object().LocalPosition() - from.Object().LocalPosition();
}

}  // namespace

void AdvancedAI::Describe(TypeInfo<AdvancedAI>& type) {
    type.Fields(MEMBER(AvoidProjectiles), MEMBER(AvoidTackle), MEMBER(RiposteEnabled),
                MEMBER(RiposteInterval), MEMBER(BlockArrows), MEMBER(DeflectArrows),
                MEMBER(BlockAttacksFromBehind), MEMBER(BlockRiposte), MEMBER(BlockLunge),
                MEMBER(BlockSuperstrike), MEMBER(DodgeSuperstrike), MEMBER(DodgeStrikesEnabled),
                MEMBER(DodgeStrikeTimeframe));
    type.Handlers(MEMBER(OnTriggerEnterAwareness), MEMBER(OnTriggerExitAwareness));
}
REGISTER_COMPONENT(AdvancedAI);

void AdvancedAI::OnCreate() {
    myAI = GetComponent<AIController>();
    myCC = GetComponent<CharController>();
}

void AdvancedAI::OnStart() {
    midfield = LevelSettings::SPT()->FindDescendant("midfield");
}

void AdvancedAI::OnTriggerEnterAwareness(Ref<Collider> other) {
    const Ref<CharController> fighter = other->GetComponent<CharController>();
    if (fighter && fighter != myCC && !fighter->IsDead()) enemiesInScope.push_back(fighter);
    if (const Ref<ProjectileScript> projectile = other->GetComponent<ProjectileScript>()) {
        projectilesInScope.push_back(projectile);
    }
}

void AdvancedAI::OnTriggerExitAwareness(Ref<Collider> other) {
    // Removes every entry for this fighter, so one that was listed twice on entering is gone as
    // well.
    std::erase(enemiesInScope, other->GetComponent<CharController>());
}

void AdvancedAI::OnStep() {
    // Ends what MeetArrows began with EventDeflect(1), once the strike that went with it is over.
    if (trackDeflect && !myCC->IsAttacking()) {
        myCC->EventDeflect(0);
        trackDeflect = false;
    }
    AdvanceRiposte();
    // Kept out of the chain below, which would hold up the dodge timer whenever an earlier
    // reaction returned true.
    const bool dodgeStrikeDue = AdvanceDodge();
    Watch();
    // Evaluation stops at the first true, so the order is the priority: dodging a superstrike
    // comes before blocking, and both before evading a charge or a projectile. The flag is written
    // in every step, false included.
    myAI->SkipFrame = DodgeSuperstrikeFrom(left) || DodgeSuperstrikeFrom(right) || BlockThreatFrom(left) ||
                      BlockThreatFrom(right) ||
                      (dodgeStrikeDue && (StrikeOutOfDodgeAt(right) || StrikeOutOfDodgeAt(left))) ||
                      AvoidChargeFrom(left) || AvoidChargeFrom(right) || AvoidIncomingProjectiles() ||
                      MeetArrows();
}

void AdvancedAI::AdvanceRiposte() {
    riposteDelayTimer -= Clock::STEP;
    if (RunsOut(riposteTimer)) myCC->InputStrike(AttackId::Riposte);
}

bool AdvancedAI::AdvanceDodge() {
    if (!DodgeStrikesEnabled) return false;
    // Armed only while idle, so a dodge in progress does not restart its own countdown.
    if (dodgeTimer <= 0 && myCC->InState({CharStates::AnimationHash_Dodge}))
        dodgeTimer = DodgeStrikeTimeframe;
    return RunsOut(dodgeTimer);
}

void AdvancedAI::Watch() {
    std::erase_if(enemiesInScope, [](const Ref<CharController>& enemy) { return !enemy || enemy->IsDead(); });
    std::erase(projectilesInScope, nullptr);
    if (midfield) {
        const float fromMiddle = Object().LocalPosition().z - midfield->LocalPosition().z;
        // Within 1.5 of the middle the last direction is kept, so it does not flip with every
        // small move across the line. At 2 beyond the middle updir becomes -1, at -2 it becomes 1.
        if (std::abs(fromMiddle) > 1.5f) updir = -Sign(fromMiddle);
    }
    left = Nearest(false);
    right = Nearest(true);
}

// With nobody on that side the result keeps a null enemy and distances of 99. IsClose then fails,
// which is why callers may dereference the enemy once it has passed.
AdvancedAI::Flank AdvancedAI::Nearest(bool onRight) const {
    Flank flank{onRight};
    // Compared with squared distances, so the reach is about 31.6. An enemy at exactly the same x
    // counts as left.
    float best = 999;
    for (const Ref<CharController>& enemy : enemiesInScope) {
        const Vec3 offset = Offset(*this, *enemy);
        const float squared = offset.x * offset.x + offset.z * offset.z;
        if ((offset.x > 0) != onRight || squared >= best) continue;
        if (IsOneOf(enemy->GetStatus(), {CharStatus::Down, CharStatus::HurtFall})) continue;
        best = squared;
        flank = {onRight, enemy, std::abs(offset.x), std::abs(offset.z)};
    }
    return flank;
}

bool AdvancedAI::IsThreat(const CharController& enemy) const {
    return (enemy.IsAttacking() && !HasFlag(enemy.Info, InfoFlags::DistanceAttack)) ||
           (BlockRiposte && enemy.InState({CharStates::AnimationHash_StrikeRiposte})) ||
           (BlockLunge && enemy.InState({CharStates::AnimationHash_StrikeAdvance})) ||
           (BlockSuperstrike && enemy.InState({CharStates::AnimationHash_Superstrike}) &&
            !HasFlag(enemy.Info, InfoFlags::DistanceSuperstrike)) ||
           (enemy.IsBlocking() && HasFlag(enemy.Info, InfoFlags::BlockAttack));
}

bool AdvancedAI::Approaches(const ProjectileScript& projectile) const {
    // Something on the right must fly left, and the reverse; without horizontal speed nothing
    // approaches.
    return Offset(*this, projectile).x > 0 ? projectile.speedX < 0 : projectile.speedX > 0;
}

// Signed: whatever flies nearer to the camera counts, however far off.
bool AdvancedAI::IsInLane(const ProjectileScript& projectile) const {
    return Offset(*this, projectile).z < 1;
}

void AdvancedAI::Face(bool toRight) {
    if (myCC->IsCanControl()) myCC->TurnedRight = toRight;
}

// When no step is needed only the depth input is cleared, and the input along x stays as it was.
void AdvancedAI::StepAside(bool needed) {
    myCC->InputMoveUp(needed ? updir : 0);
    if (needed) myCC->InputMoveRight(0);
}

bool AdvancedAI::DodgeSuperstrikeFrom(const Flank& flank) {
    if (!DodgeSuperstrike || !flank.IsClose() ||
        !flank.enemy->InState({CharStates::AnimationHash_Superstrike})) {
        return false;
    }
    // A ranged superstrike is only told apart on the right.
    if (flank.right && HasFlag(flank.enemy->Info, InfoFlags::DistanceSuperstrike)) return false;
    Face(flank.right);
    myCC->InputDodge();
    return true;
}

bool AdvancedAI::BlockThreatFrom(const Flank& flank) {
    const bool noticed = myCC->IsTurnedRight() == flank.right || BlockAttacksFromBehind;
    if (!flank.IsClose() || !noticed || !IsThreat(*flank.enemy)) return false;
    Face(flank.right);
    myCC->InputStrike(AttackId::Block1);
    return true;
}

bool AdvancedAI::StrikeOutOfDodgeAt(const Flank& flank) {
    // An empty flank fails here on its dz of 99, so no null test is needed. An enemy 5 away along
    // x is struck, one at 3 is not.
    if (flank.dz >= 1.4f || flank.dx <= 4 || flank.dx >= 6) return false;
    Face(flank.right);
    myCC->InputStrike(AttackId::Strike1);
    return true;
}

bool AdvancedAI::AvoidChargeFrom(const Flank& flank) {
    // An enemy on the right that also faces right has its back to this fighter and is not charging
    // at it.
    if (!AvoidTackle || !flank.enemy || flank.enemy->IsTurnedRight() == flank.right) return false;
    if (!flank.enemy->IsRunning() && !flank.enemy->IsTackleActive()) return false;
    StepAside(flank.dz < 1.5f && flank.dx < 3);
    return true;
}

bool AdvancedAI::AvoidIncomingProjectiles() {
    if (!AvoidProjectiles) return false;
    bool any = false;
    for (const Ref<ProjectileScript>& projectile : projectilesInScope) {
        if (!Approaches(*projectile)) continue;
        // Each approaching projectile overwrites the depth input, so the last in the list decides.
        // One outside the lane still makes the result true, which gives AvoidProjectiles
        // precedence over MeetArrows.
        StepAside(IsInLane(*projectile));
        any = true;
    }
    return any;
}

bool AdvancedAI::MeetArrows() {
    if (!BlockArrows && !DeflectArrows) return false;
    for (const Ref<ProjectileScript>& projectile : projectilesInScope) {
        if (!Approaches(*projectile) || !IsInLane(*projectile)) continue;
        const float dx = Offset(*this, *projectile).x;
        Face(dx > 0);
        // With both settings on, an arrow 2 away is struck and one 4 away is blocked. The first
        // match in list order ends the loop, not the nearest.
        if (DeflectArrows && std::abs(dx) < DEFLECT_DISTANCE) {
            myCC->InputStrike(AttackId::Strike1);
            myCC->EventDeflect(1);
            trackDeflect = true;
            return true;
        }
        if (BlockArrows) {
            myCC->InputStrike(AttackId::Block1);
            return true;
        }
    }
    return false;
}

void AdvancedAI::OnBlock(Ref<CharController>, int, int, int, float, const AttackOverride&) {
    if (!RiposteEnabled || riposteDelayTimer > 0) return;
    for (const Flank* flank : {&right, &left}) {
        if (!flank->enemy) continue;
        // Measured afresh, because the dx and dz of a flank date from the last Watch.
        const Vec3 distance = glm::abs(Offset(*this, *flank->enemy));
        if (distance.z >= 1 || distance.x >= 2.5f) continue;
        Face(flank->right);
        // With an interval of 2, a block at time 0 leads to a strike about 0.1 seconds later, and
        // further blocks arm nothing until the 2 seconds have passed.
        riposteDelayTimer = RiposteInterval;
        riposteTimer = RIPOSTE_DELAY;
        return;
    }
}
