/*
 * Holds the life cycle of a brain and the helpers that its decision and placement code share.
 * OnStart registers it with AIGameManager and numbers it, and OnDestroy takes it out again. Events
 * from outside, such as a hurt, a turning clip or a jump zone, only change state like the target,
 * the directive or the zone list, which the next OnStep acts on; the turning clip may also give a
 * dodge input at once. Ask relies on the sighting that LookAtTarget stores in each step.
 */
#include "ai/ai_controller.h"

#include "ai/ai_game_manager.h"
#include "ai/ai_volume.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_space.h"
#include "engine/base/lists.h"
#include "players/player_controller.h"

namespace {

// Returns null when no player with an enabled controller is nearer than 1500; callers must test
// for that.
Ref<GameObject> NearestControlledPlayer(const Vec3& position) {
    Ref<GameObject> nearest;
    float best = 1500;
    for (const Ref<GameObject>& player : World::FindAllWithTag("Player")) {
        const Ref<PlayerController> controller = player->GetComponent<PlayerController>();
        const float distance = Distance(player->LocalPosition(), position);
        if (!controller || !controller->Enabled() || distance >= best) continue;
        best = distance;
        nearest = player;
    }
    return nearest;
}

}  // namespace

// Starts the numbering again at 0 on a reset; the counter is static and would otherwise run on.
const PhaseHook AIController::resetHook(Phase::Reset, [] { globalID = 0; });

void AIController::Describe(TypeInfo<AIController>& type) {
    type.Fields(MEMBER(attackType), MEMBER(AttackRange), MEMBER(AttackRangeZ), MEMBER(StayAtSpotTime),
                MEMBER(DelayBetweenAttacks), MEMBER(BlockingEnabled), MEMBER(BlockingEfficiency),
                MEMBER(BlockTackleAlways), MEMBER(DodgingEnabled), MEMBER(DodgeJumpsChance),
                MEMBER(DodgeJumpsDecisionTimer), MEMBER(GetupDodge), MEMBER(JumpstrikesEnabled),
                MEMBER(SuperstrikesEnabled), MEMBER(SuperstrikeParams), MEMBER(TackleEnabled),
                MEMBER(TackleDistance), MEMBER(ShortDistanceStrikeEnabled), MEMBER(ShortDistanceStrikeLimit),
                MEMBER(ShortDistanceStrikeDelay), MEMBER(ShortDistanceStrikeInterval),
                MEMBER(ShortDistanceStrikeIgnoreAttackTimer), MEMBER(InstaShotIgnoresZ),
                MEMBER(MeleeCanRangeattack), MEMBER(MeleeRangeattackMinDist), MEMBER(MeleeRangeattackDelay),
                MEMBER(MeleeRangeattackTimer), MEMBER(IsFriendly), MEMBER(AggroOnAttack),
                MEMBER(PlayerCompanion), MEMBER(lineguardTarget), MEMBER(PossessCanBlock),
                MEMBER(PossessCanJumpattack), MEMBER(CanBlockReds));
    type.Handlers(MEMBER(ParentCharacterIsHurt));
}
REGISTER_COMPONENT(AIController);

void AIController::OnCreate() {
    charCtrl = GetComponent<CharController>();
    myPhys = GetComponent<InclinedPhysics>();
}

void AIController::OnStart() {
    AIGameManager::RegisterAI(this);
    // The number ranks the brains: in GoalOnFlank a later one makes room for an earlier one, and
    // WaitAndStrike staggers its patience by it.
    ID = globalID++;
    if (IsFriendly) charCtrl->SetFriendly(true);
}

void AIController::OnDestroy() {
    AIGameManager::DestroyAI(this);
}

void AIController::Validate() const {
    if (!GetComponent<CharController>() || !GetComponent<InclinedPhysics>()) {
        Complain("needs a CharController and an InclinedPhysics");
    }
}

bool AIController::IsDead() const {
    return charCtrl && charCtrl->IsDead();
}

void AIController::ParentCharacterIsHurt() {
    if (IsFriendly && AggroOnAttack) {
        IsFriendly = false;
        // A brain on an object that is still hidden has not met its fighter yet.
        if (charCtrl) charCtrl->SetFriendly(false);
    }
    // A hit breaks off a run-up to a tackle; the other subdirectives go on.
    if (currentSubDir == SubDirectives::Tackle) currentSubDir = SubDirectives::None;
}

void AIController::AITurnEvent() {
    const Vec3 own = Object().LocalPosition();
    // An existing target is kept even if another player is nearer by now.
    if (!target) target = NearestControlledPlayer(own);
    if (!target) return;

    const Vec3 offset = target->LocalPosition() - own;
    charCtrl->TurnedRight = offset.x > 0;
    if (GetupDodge && std::abs(offset.z) < 1 && std::abs(offset.x) < 1.5f) charCtrl->InputDodge();
    // Cleared by hand, because OnStep only does so when the directive changes, and the one chosen
    // below may be the same as before.
    currentSubDir = SubDirectives::None;
    // Picks the side the brain already stands on. At x 2 with the target at 5 the offset is 3, so
    // it faces right and takes the spot on the left.
    currentDirective = offset.x > 0 ? AIDirectives::Closeup_Left : AIDirectives::Closeup_Right;
}

void AIController::AddAIVolume(Ref<AIVolume> vol) {
    // Keeps each zone listed once, however often its entry is reported.
    if (!Contains(aiVolumes, vol)) aiVolumes.push_back(vol);
}

void AIController::RemoveAIVolume(Ref<AIVolume> vol) {
    std::erase(aiVolumes, vol);
}

// An answer of 7 replaces the attack, -1 or 0 keeps attackID, and -100 gives nullopt. The limit
// itself, -50, still keeps.
std::optional<int> AIController::Ask(const OrdinaryStrikeOverrideDel& hook, int attackID) const {
    constexpr int LOWEST_THAT_KEEPS = -50;
    const int answer = hook(attackID, seen.distX, seen.distZ);
    if (answer < LOWEST_THAT_KEEPS) return std::nullopt;
    return answer >= 1 ? answer : attackID;
}

// Uses world x, unlike the distances to the target, which are taken from local positions.
bool AIController::IsWithinCamera(float halfWidth) const {
    return std::abs(Object().Position().x - CameraX()) < halfWidth;
}

void AIController::ReleaseInputs() {
    charCtrl->InputMoveUp(0);
    charCtrl->InputStrike(AttackId::None);
    charCtrl->InputMoveRight(0);
}

void AIController::Visualize(Vec3 pos, Vec3 size, Quat quat) {
    if (const Ref<AIController> brain = World::FindComponent<AIController>())
        brain->VisualizePrivate(pos, size, quat);
}

void AIController::VisualizePrivate(Vec3 pos, Vec3 size, Quat quat) {
    StartRoutine(ShowBox(pos, size, quat));
}

// The parameters are taken by value because the routine is suspended while the box is shown and
// may outlive the caller's arguments.
Routine AIController::ShowBox(Vec3 pos, Vec3 size, Quat quat) {
    constexpr float SHOWN_SECONDS = 0.3f;
    const Ref<GameObject> box = World::Instantiate(Template("lab/debug_box"), pos, quat);
    // Doubled because size is half the box: a half width of 0.5 gives a scale of 1.
    box->SetLocalScale(2.f * size);
    co_await WaitSeconds(SHOWN_SECONDS);
    World::Destroy(box);
}
