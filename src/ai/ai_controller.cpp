#include "ai/ai_controller.h"

#include "ai/ai_game_manager.h"
#include "characters/char_controller.h"
#include "players/player_controller.h"

namespace {

constexpr float DODGE_WITHIN_X = 1.5f;
constexpr float DODGE_WITHIN_Z = 1;

Ref<GameObject> NearestPlayer(const GameObject& from) {
    Ref<GameObject> nearest;
    float best = 1500;
    for (const Ref<CharController>& character : CharController::All()) {
        const auto controller = character->GetComponent<PlayerController>();
        const float distance = Distance(from.LocalPosition(), character->Object().LocalPosition());
        if (!controller || !controller->Enabled() || distance >= best) continue;
        nearest = &character->Object();
        best = distance;
    }
    return nearest;
}

}  // namespace

void AIController::Describe(TypeInfo<AIController>& type) {
    type.Fields(MEMBER(attackType), MEMBER(AttackRange), MEMBER(AttackRangeZ), MEMBER(StayAtSpotTime),
                MEMBER(DelayBetweenAttacks), MEMBER(BlockingEnabled), MEMBER(BlockingEfficiency),
                MEMBER(BlockTackleAlways), MEMBER(DodgingEnabled), MEMBER(DodgeJumpsChance),
                MEMBER(GetupDodge), MEMBER(JumpstrikesEnabled), MEMBER(SuperstrikesEnabled),
                MEMBER(SuperstrikeParams), MEMBER(TackleEnabled), MEMBER(TackleDistance),
                MEMBER(ShortDistanceStrikeEnabled), MEMBER(ShortDistanceStrikeLimit),
                MEMBER(ShortDistanceStrikeDelay), MEMBER(ShortDistanceStrikeInterval),
                MEMBER(ShortDistanceStrikeIgnoreAttackTimer), MEMBER(InstaShotIgnoresZ),
                MEMBER(MeleeCanRangeattack), MEMBER(MeleeRangeattackMinDist), MEMBER(MeleeRangeattackDelay),
                MEMBER(IsFriendly), MEMBER(AggroOnAttack), MEMBER(PlayerCompanion), MEMBER(lineguardTarget),
                MEMBER(PossessCanBlock), MEMBER(PossessCanJumpattack), MEMBER(CanBlockReds));
    type.Handlers(MEMBER(ParentCharacterIsHurt));
}
REGISTER_COMPONENT(AIController);

void AIController::OnStart() {
    charCtrl = GetComponent<CharController>();
    AIGameManager::RegisterAI(this);
    if (IsFriendly) charCtrl->SetFriendly(true);
}

void AIController::OnDestroy() {
    AIGameManager::DestroyAI(this);
}

bool AIController::IsDead() const {
    return charCtrl && charCtrl->IsDead();
}

void AIController::ParentCharacterIsHurt() {
    if (IsFriendly && AggroOnAttack) {
        IsFriendly = false;
        GetComponent<CharController>()->SetFriendly(false);
    }
    if (currentSubDir == SubDirectives::Tackle) currentSubDir = SubDirectives::None;
}

void AIController::AITurnEvent() {
    if (!target) target = NearestPlayer(Object());
    if (!target) return;

    const Vec3 toTarget = target->LocalPosition() - Object().LocalPosition();
    charCtrl->TurnedRight = toTarget.x > 0;
    if (GetupDodge && std::abs(toTarget.x) < DODGE_WITHIN_X && std::abs(toTarget.z) < DODGE_WITHIN_Z)
        charCtrl->InputDodge();
    currentSubDir = SubDirectives::None;
    currentDirective = toTarget.x > 0 ? AIDirectives::Closeup_Left : AIDirectives::Closeup_Right;
}
