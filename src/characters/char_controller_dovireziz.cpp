/*
 * Runs the two powers paid from DovirezizBar: a lightning storm cast in the air, and a dash that
 * possesses an enemy. InputDovireziz checks the request and starts either one;
 * AdvanceDovirezizTimers then counts the storm and the possession down step by step, firing the
 * bolts and ending each in time. During a possession the player's own body is parked far above the
 * level, and strikes are forwarded to the possessed one, limited by what its AI settings allow.
 * Both powers suspend control and gravity, so the matching end method must run to give them back.
 */
#include "ai/ai_controller.h"
#include "camera_fx/lightning.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/rules/dovireziz_skills.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"

namespace {

using Skill = VezidevudaSkills;

constexpr int POWER_COST = 40;
/// What the possession costs when the dash catches nobody.
constexpr int DASH_COST = 10;
/// Attack while running starts a tackle, so the dash may replace one that has only just begun.
constexpr float DASH_FROM_TACKLE_SECONDS = 0.1f;
constexpr float POSSESS_REACH = 0.1f;
/// Where the player's own body waits.
constexpr Vec3 OUT_OF_SIGHT{0, 1500, 0};

constexpr float STORM_SECONDS = 5;
/// The calm before the first bolt and after the last.
constexpr float STORM_MARGIN = 0.5f;
constexpr float STRAY_BOLT_LENGTH = 5;
constexpr float BOLT_SECONDS = 0.4f;
constexpr float BOLT_VOLUME = 0.3f;
constexpr float WAVE_VOLUME = 0.6f;
constexpr float WAVE_REACH = 3;

Vec3 RandomDirection() {
    const float around = Random::Range(0.f, 2 * PI);
    const float fromPole = Random::Range(0.f, PI);
    return {std::sin(fromPole) * std::cos(around), std::sin(fromPole) * std::sin(around), std::cos(fromPole)};
}

}  // namespace

bool CharController::MayUsePower(int id) const {
    const bool storm = id == DovirezizPower::Storm;
    // Both powers need the full 40 in the bar, although the dash takes only 10 at first; the other
    // 30 fall due when it catches somebody.
    if (DovirezizBar < POWER_COST || !pdata) return false;
    if (pdata->proc.DovirezizSkills.at(ToInt(storm ? Skill::MagAOE : Skill::MagATK)) == 0) return false;
    if (IsIncappedStatus() && (storm || status != CharStatus::Tackle)) return false;

    if (storm)
        return bCanControl ||
               InState({AnimationHash_JumpStrike, AnimationHash_JumpUp, AnimationHash_JumpDown});
    // The status check above lets a tackle through for the dash, and this line narrows that to its
    // first 0.1 seconds.
    if (tackleActive && statusTimer > DASH_FROM_TACKLE_SECONDS) return false;
    return bCanControl || CurrentAnimationHash == AnimationHash_Tackle;
}

void CharController::InputDovireziz(int id) {
    if (DovirezizPossessing) return ForwardStrikeToBody(AttackId::Superstrike);
    if (!MayUsePower(id)) return;

    ImposeStatus(CharStatus::None);
    DiscardStatuses();
    DisableControlEvent();
    InvulnerableEvent(Invulnerability::IgnoresHits);
    if (id == DovirezizPower::Storm) return BeginStorm();

    ApplyCharFX(CharFX::GreenlitStrong);
    physComp->ZeroImpulseX();
    myAnimator->Play(AnimationHash_DovirezizPossess, 0);
    DovirezizBar -= DASH_COST;
}

void CharController::BeginStorm() {
    physComp->ForceDisableGravity();
    myAnimator->Play(AnimationHash_DovirezizAir, 0);
    // At least two bolts, since the step below divides by bolts - 1. Five bolts give a step of 4 /
    // 4 = 1 second, and they fall when the timer reaches 4.5, 3.5, 2.5, 1.5 and 0.5.
    const int bolts = std::max(2, Dovireziz::Bonus(*pdata, Skill::MagAOE));
    dovirezizTimer = STORM_SECONDS;
    dovirezizStep = (STORM_SECONDS - 2 * STORM_MARGIN) / (bolts - 1);
    dovirezizNextStep = STORM_SECONDS - STORM_MARGIN;
    DovirezizBar -= POWER_COST;
    SpawnAura(QarnResources::GetFX(LibFX::DovirezizAuraFX));
}

void CharController::AdvanceDovirezizTimers() {
    if (dovirezizTimer > 0) {
        dovirezizTimer -= Clock::STEP;
        if (dovirezizTimer <= dovirezizNextStep) {
            dovirezizNextStep -= dovirezizStep;
            // After the last bolt the next mark is pushed below anything the timer reaches. With
            // 11 bolts the step is 0.4, so the mark after 0.5 would be 0.1 and bring a twelfth
            // bolt. Half a clock step of slack keeps rounding errors from dropping the last real
            // one.
            if (dovirezizNextStep < STORM_MARGIN - Clock::STEP / 2) dovirezizNextStep -= STORM_SECONDS;
            DovirezizCastLightning();
        }
        if (dovirezizTimer <= 0) DovirezizAirEnd();
    }
    if (DovirezizPossessTimer > 0) {
        DovirezizPossessTimer -= Clock::STEP;
        if (DovirezizPossessTimer <= 0) DovirezizPossessEnd();
    }
}

void CharController::DovirezizCastLightning() {
    const Vec3 aim = StrikeWithLightning();
    SpawnPlainLightning(QarnResources::GetFX(LibFX::GreenLightningFX), Object().LocalPosition(), aim,
                        BOLT_SECONDS);
    QarnResources::PlaySound(LibSoundEffect::LightningStrikeShortAlt, BOLT_VOLUME);
}

Vec3 CharController::StrikeWithLightning() {
    std::vector<Ref<CharController>> candidates = LevelSettings::GetActiveEnemies();
    std::erase_if(candidates,
                  [](const auto& enemy) { return enemy->IsDead() || enemy->CantBeAttackedByPlayer; });
    if (candidates.empty()) return Object().LocalPosition() + STRAY_BOLT_LENGTH * RandomDirection();

    const Ref<CharController> target = Random::Pick(candidates);
    const int damage = RoundToInt(GetLevelMultiplier() * G::LIFE_MULT);
    // An enemy lying down gets the finisher; any other takes a hit through ReceiveHit, with rules
    // that force a knockdown, ignore blocking and replace the base damage.
    if (target->status == CharStatus::Down) {
        bool hitSomething = false;
        FinisherEventInternal(hitSomething, target, damage);
    } else {
        HitReaction reaction = HitReaction::Hit;
        target->ReceiveHit(this, CurrentWeapon, AttackId::Strike1, UNNUMBERED_HIT,
                           Sign(target->Object().Position().x - Object().Position().x), HitFlags::None,
                           reaction,
                           AttackCollision::WithRules(
                               {.ForceKnockdown = true, .Unblockable = true, .BaseDmgOverride = damage}));
        ForceSetLastTarget(target);
    }
    Persistence::SteamSetAchievment(SteamAchievments::Lightning);
    return target->Object().LocalPosition();
}

void CharController::DovirezizAirEnd() {
    InvulnerableEvent(Invulnerability::None);
    bCanControl = true;
    physComp->EnableGravity();
    myAnimator->Play(AnimationHash_JumpUp);

    for (const Ref<CharController>& enemy : LevelSettings::GetActiveEnemies()) {
        const float gap = Object().Position().x - enemy->Object().Position().x;
        if (!enemy->IsDead() && std::abs(gap) < WAVE_REACH) enemy->ForceKnockdown(gap < 0 ? -1 : 1, 1);
    }
    const auto wave = World::Instantiate(QarnResources::GetFX(LibFX::WaveDistortion), &Object());
    wave->SetLocalPosition({});
    wave->SetLocalEulerAngles({0, 0, -90});
    QarnResources::PlaySound(LibSoundEffect::WindGust, WAVE_VOLUME);
}

void CharController::CatchBodyToPossess() {
    for (const Ref<CharController>& body : overlappedCharacters) {
        if (body->IsPlayer || body->IsDead() || !body->IsAttackable() || body->DovirezizPossessed) continue;
        // Immunity to possession has to be checked here, because ImmunityTo gives AddEffect no
        // flag for Possessed.
        if (HasFlag(body->effectsImmunities, CharacterEffectImmunity::Possess)) continue;
        if (std::abs(body->Object().LocalPosition().x - Object().LocalPosition().x) < POSSESS_REACH) {
            return DovirezizPossess(body);
        }
    }
}

void CharController::DovirezizPossess(Ref<CharController> target) {
    // The dash has already paid 10, so the catch takes the remaining 30. The floor of 0 covers a
    // bar that shrank in between.
    DovirezizBar = std::max(0, DovirezizBar - (POWER_COST - DASH_COST));
    Persistence::SteamSetAchievment(SteamAchievments::Possess);
    DovirezizPossessing = true;
    DovirezizPossessMode = false;
    DovirezizPossessSpawn = Object().LocalPosition();
    // The name fits only one side: here the player's field holds the possessed body, and below the
    // body's field holds the player. ProcessDeath follows the body's link to end the possession.
    DovirezizPossessor = target;
    DovirezizPossessorAC = target->myAIController;
    ForcePlayAnimation(AnimationHash_Idle);
    DisableControlEvent();
    physComp->ForceDisableGravity();
    // DovirezizPossessSpawn has to be saved before this move, as the end of the possession puts
    // the player back there.
    Object().SetLocalPosition(DovirezizPossessSpawn + OUT_OF_SIGHT);

    target->SetStatus(CharStatus::Hurt);
    target->ForcePlayAnimation(AnimationHash_Hurt0);
    target->DovirezizPossessor = this;
    target->DovirezizPossessed = true;

    DovirezizPossessTimer = Dovireziz::Bonus(*pdata, Skill::MagATK);
    // Everlasting keeps CutShort from ending either effect when damage is taken;
    // DovirezizPossessEnd removes them.
    AddEffect(CharacterEffect::Possessing, false, DovirezizPossessTimer, {},
              CharacterEffectFlag::Everlasting);
    target->AddEffect(CharacterEffect::Possessed, true, DovirezizPossessTimer, {},
                      CharacterEffectFlag::Everlasting);
}

void CharController::DovirezizPossessEnd() {
    // Both links are cleared before the body's effect goes. Call this only during a possession:
    // even without a body, the lines below move the player to the last saved spot.
    if (const Ref<CharController> body = std::exchange(DovirezizPossessor, nullptr)) {
        body->DovirezizPossessed = false;
        body->DovirezizPossessor = nullptr;
        body->RemoveEffect(CharacterEffect::Possessed);
    }
    DovirezizPossessing = false;
    DovirezizPossessTimer = 0;
    DovirezizPossessorAC = nullptr;
    RemoveEffect(CharacterEffect::Possessing);
    ImposeStatus(CharStatus::None);

    Object().SetLocalPosition(DovirezizPossessSpawn);
    physComp->EnableGravity();
    physComp->Halt();
    // A body that goes with its scene takes the player along.
    if (!Object().IsDoomed()) PlayResurrectFX();
}

void CharController::ForwardStrikeToBody(int id) {
    // Needs a running possession: CanSuperstrike is also true for a free player, who has no
    // DovirezizPossessorAC to read.
    if (id == AttackId::Superstrike && CanSuperstrike()) {
        const AIController& brain = *DovirezizPossessorAC;
        // CanSuperstrike has passed, so with both of these off it was ShortDistanceStrikeEnabled
        // that allowed the strike, and Strike4 is sent in its place.
        const bool onlyShortStrike = !brain.SuperstrikesEnabled && !brain.MeleeCanRangeattack;
        DovirezizPossessor->InputStrike(onlyShortStrike ? AttackId::Strike4 : AttackId::Superstrike);
    } else if (id == AttackId::None || AttackId::IsComboStrike(id) || (AttackId::IsBlock(id) && CanBlock()) ||
               (id == AttackId::JumpStrike && CanJumpattack())) {
        DovirezizPossessor->InputStrike(id);
    }
}

bool CharController::CanTackle() const {
    return !DovirezizPossessing || DovirezizPossessorAC->TackleEnabled;
}

bool CharController::CanBlock() const {
    // PossessCanBlock allows a possessed body to block even where BlockingEnabled is off; a player
    // in his own body isn't limited here.
    return !DovirezizPossessing || DovirezizPossessorAC->BlockingEnabled ||
           DovirezizPossessorAC->PossessCanBlock;
}

bool CharController::CanSuperstrike() const {
    return !DovirezizPossessing || DovirezizPossessorAC->SuperstrikesEnabled ||
           DovirezizPossessorAC->ShortDistanceStrikeEnabled || DovirezizPossessorAC->MeleeCanRangeattack;
}

bool CharController::CanJumpattack() const {
    return !DovirezizPossessing || DovirezizPossessorAC->JumpstrikesEnabled ||
           DovirezizPossessorAC->PossessCanJumpattack;
}
