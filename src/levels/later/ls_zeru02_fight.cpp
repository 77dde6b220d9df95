/*
 * Carries the fight from Event14 to the end of the level, through the barrier, the shield and the
 * sword. Scripted passages between BeginScript and EndScript alternate with stages the players
 * fight. The barrier stage ends on a timer, the shield stage when StepShieldStage finds nobody
 * alive, and the last when the battle form dies and calls OnFinalBossDie. zuzodiCC and zuzodiSC
 * stand for the mage throughout, but Event27 destroys the floating body and points both at a new
 * one, so nothing should keep an older reference to him.
 */
#include "ai/ai_controller.h"
#include "ai/bosses/special_skelwar_script.h"
#include "camera_fx/base_fx_script.h"
#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/fx_spawner.h"
#include "camera_fx/special_mana_column_script.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "combat_data/attack_id.h"
#include "combat_data/hit_flags.h"
#include "core/g.h"
#include "core/level_settings.h"
#include "core/level_space.h"
#include "core/misc_utis.h"
#include "core/objects/script_healing_station.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/physics/collider.h"
#include "levels/later/ls_zeru02.h"
#include "text/loc_mid.h"

namespace {

constexpr float MAGE_LINE_DELAY = 0.1f;
constexpr float COLUMN_BOLT_SECONDS = 1;
constexpr float COLUMN_SHAKE = 1;
constexpr float COLUMN_VOLUME = 0.1f;

/// The sword comes down from the sky into his hand.
constexpr float SWORD_BOLT_HEIGHT = 15;
// Subtracted from the socket's position, so the bolt ends 0.6 below it.
constexpr Vec3 BELOW_THE_SOCKET{0, 0.6f, 0};
constexpr float SWORD_BOLT_SECONDS = 1;
constexpr float SWORD_VOLUME = 0.2f;

// Both the length of the splitting effect and the time the scene stays scripted after the split.
constexpr float DUPLICATION_SECONDS = 1.5f;
/// A duplicate's life by difficulty; on hard it keeps its own.
constexpr std::array DUPLICATE_LIVES{1, 2};

constexpr int FINISHING_ATTACK = AttackId::Strike1;

constexpr float HEALING_SHAKE = 0.3f;
// The scripted time runs on this timer and not on a signal from the station, so it has to be kept
// in step with the cinematic by hand.
constexpr float HEALING_SECONDS = 3.4f;

}  // namespace

// He turns on them, and the crystals' shards are still falling.
void LS_Zeru02::Event14() {
    zuzodiCC->ForcePlayAnimation("Idle");
    zuzodiCC->TurnedRight = false;
    TimeEvent(1, 15);
}

void LS_Zeru02::Event15() {
    PlayLine(LocMID::MM_ZERU_107, MAGE_LINE_DELAY, 16001);
}

void LS_Zeru02::Event16001() {
    // The warriors are shown 4 seconds before Event16 starts the fight, while the scene is still
    // scripted.
    for (const Ref<Special_SkelwarScript>& warrior : skelwars) warrior->Object().SetActive(true);
    TimeEvent(4, 16);
}

// The barrier stage: the heroes have to hold out until the roots are up.
void LS_Zeru02::Event16() {
    for (const Ref<Special_SkelwarScript>& warrior : skelwars)
        warrior->GetComponent<AIController>()->ParentCharacterIsHurt();
    zuzodiCC->GetComponent<AIController>()->ParentCharacterIsHurt();
    zuzodiCC->CantBeAttacked = false;
    LevelSettings::EndScript();
    roots->SetActive(true);
    // Leaving -1 starts StepRoots. Event20 is set to the same rootsElevateTime, so the roots reach
    // their last pose just as the stage ends.
    rootsElevateTimer = 0;
    barrier->SetActive(true);
    TimeEvent(rootsElevateTime, 20);
}

// Once started the roots never stop: they stay at their last pose.
void LS_Zeru02::StepRoots() {
    if (rootsElevateTimer < 0) return;
    rootsElevateTimer += Clock::STEP;
    // Clamped, so steps after the end keep giving 1. Halfway, at 7.5 of 15 seconds, t is 0.5, and
    // roots that started with a yaw of 0 stand at 260.
    const float t = std::clamp(rootsElevateTimer / rootsElevateTime, 0.f, 1.f);
    const Vec3 at = roots->LocalPosition();
    roots->SetLocalPosition({at.x, Lerp(initialPosY, rootsFinalY, t), at.z});
    const Vec3 angles = EulerAnglesOf(roots->LocalRotation());
    // The yaw is blended from the stored start and never from the one read back: the end value of
    // 520 is more than a full turn, which a rotation cannot hold. Only the other two angles are
    // taken from the current pose.
    roots->SetLocalEulerAngles({angles.x, Lerp(initialRotY, rootsFinalRotY, t), angles.z});
}

Ref<CharController> LS_Zeru02::BarrierVictim() {
    const Ref<CharController> first = Player(0);
    // Player 2 is looked at only in a game for two. With one hero missing the other pays, and with
    // both missing the result is empty, which OnEnteredBarrier tests for.
    const Ref<CharController> second = Persistence::GetNumPlayers() > 1 ? Player(1) : Ref<CharController>();
    if (!second) return first;
    if (!first) return second;
    return second->Object().LocalPosition().x >= first->Object().LocalPosition().x ? second : first;
}

// It throws back whoever stands furthest right, though another may have touched it.
void LS_Zeru02::OnEnteredBarrier() {
    const Ref<CharController> victim = BarrierVictim();
    if (!victim) return;
    victim->ForceKnockdown(1, 1);
    victim->DoDmg(BARRIER_DAMAGE, false);
}

// The roots are up: the column's lightning, turned by the spirit, strikes him down.
void LS_Zeru02::Event20() {
    LevelSettings::BeginScript(true);
    // The emitting point is converted to the level's frame, as it may hang below other objects;
    // the mage's local position is used as it is.
    DrawLightning(Lightning::Green, LevelPositionOf(*columnEmittingPoint), zuzodiCC->Object().LocalPosition(),
                  COLUMN_BOLT_SECONDS);
    CameraParentBehavior::ShakeCamera(COLUMN_SHAKE);
    QarnResources::PlaySound(LibSoundEffect::Explosion, COLUMN_VOLUME);
    QarnResources::PlaySound(LibSoundEffect::CrystalHit, COLUMN_VOLUME);
    // Protects the heroes through the fall, the talk and the calling of the wave. Event23 takes it
    // back, so the two must stay paired.
    for (const Ref<CharController>& hero : Players()) hero->CantBeAttacked = true;
    column->StartFade();
    barrier->SetActive(false);
    zuzodiCC->StopCharFX();
    zuzodiCC->ForcePlayAnimation("Special_ZuzodiArchFalldown");
    // Undoes the floating that Event7 switched on, so that he drops.
    zuzodiCC->physComp->LevitateEffect = false;
    for (const Ref<Special_SkelwarScript>& warrior : skelwars) warrior->AppearBack();
    TimeEvent(2, 21);
}

void LS_Zeru02::Event21() {
    PlayLine(LocMID::MM_ZERU_108, MAGE_LINE_DELAY);
    PlayLine(LocMID::MM_ZERU_109, MAGE_LINE_DELAY, 22);
}

// The shield stage: he calls his wave and waits in his shield for it to win.
void LS_Zeru02::Event22() {
    RaiseShield();
    Waypoint::SpawnEnemies(EnemiesToSpawn, SpawnPoints);
    // The stage is not watched yet. The wave gets 4 seconds before Event23 sets battleCycle; if
    // that were set while nobody was registered, the next step would end the stage at once.
    TimeEvent(4, 23);
}

void LS_Zeru02::Event23() {
    for (const Ref<Special_SkelwarScript>& warrior : skelwars) World::Destroy(&warrior->Object());
    for (const Ref<CharController>& hero : Players()) hero->CantBeAttacked = false;
    LevelSettings::EndScript();
    battleCycle = true;
    zuzodiSC->SetEnabled(true);
    // His AI is not switched on again for this body; the battle form that replaces it in Event27
    // brings its own components.
    zuzodiCC->GetComponent<AIController>()->SetEnabled(false);
}

// Upright under the level root, wherever his spawner turns.
void LS_Zeru02::RaiseShield() {
    // Created at the mage's FXSpawner, which he must have among his children, and then moved under
    // the level root so that it no longer hangs on him.
    createdShield =
        World::Instantiate(shieldFX, &zuzodiCC->Object().GetComponentInChildren<FXSpawner>()->Object());
    bool resetRotation = false;
    if (const Ref<BaseFXScript> effect = createdShield->GetComponent<BaseFXScript>()) {
        effect->fxParams = {1, 0};
        resetRotation = effect->ShouldResetRotation();
    }
    createdShield->SetParent(LevelSettings::SPT());
    // Has to follow SetParent: a zero rotation is upright only when measured against the level
    // root and not against the spawner.
    if (resetRotation) createdShield->SetLocalRotation({});
}

// Counts whatever the level has registered, the stragglers of the road in too.
void LS_Zeru02::StepShieldStage() {
    if (!battleCycle || LevelSettings::AnyAlive()) return;
    // Cleared before Event24, so the next step does not end the stage a second time.
    battleCycle = false;
    Event24();
}

void LS_Zeru02::Event24() {
    LevelSettings::BeginScript(true);
    TimeEvent(1, 25);
}

void LS_Zeru02::Event25() {
    World::Destroy(createdShield);
    zuzodiCC->ForcePlayAnimation("Special_ZuzodiArchGetup");
    // Both timers count from his getting up: the sword arrives at 3.2 seconds and he holds it for
    // 3.5 more before the battle form replaces him at 6.7.
    TimeEvent(3.2f, 26);
    TimeEvent(6.7f, 27);
}

void LS_Zeru02::Event26() {
    const Ref<GameObject> socket = MiscUtis::FindInChildren("RightWpnSocket", &zuzodiCC->Object());
    World::Instantiate(zuzodiSwordTemplate, socket);
    const Vec3 hand = LevelPositionOf(*socket) - BELOW_THE_SOCKET;
    // With the socket at a height of 3, the bolt ends at 2.4 and starts at 17.4, straight above.
    DrawLightning(Lightning::Small, hand + Vec3(0, SWORD_BOLT_HEIGHT, 0), hand, SWORD_BOLT_SECONDS);
    QarnResources::PlaySound(LibSoundEffect::ElectricityCrackleShort, SWORD_VOLUME);
}

// The floating form gives way to the one that fights.
void LS_Zeru02::Event27() {
    // Read before the body is destroyed. Its capsule is switched off as well, so that it cannot
    // push against the battle form put on the same spot.
    const Vec3 at = zuzodiCC->Object().LocalPosition();
    if (const Ref<CapsuleCollider> capsule = zuzodiCC->GetComponent<CapsuleCollider>())
        capsule->SetEnabled(false);
    World::Destroy(&zuzodiCC->Object());
    const Ref<GameObject> battleForm = World::Instantiate(zuzodiBattlemodeTemplate, LevelSettings::SPT());
    battleForm->SetLocalPosition(at);
    zuzodiCC = battleForm->GetComponent<CharController>();
    zuzodiSC = battleForm->GetComponent<ScriptController>();
    zuzodiCC->TurnedRight = false;
    // Hooked to the battle form alone, so the level's ending hangs on this body's death.
    zuzodiCC->OnDie.Add(this, &LS_Zeru02::OnFinalBossDie);
    LevelSettings::EndScript();
}

void LS_Zeru02::DuplicateEvent() {
    LevelSettings::BeginScript(true);
    WalkTo(zuzodiSC, duplicateTarget, 9000);
}

void LS_Zeru02::Event9000() {
    // Killed on his way there, he splits no more.
    if (zuzodiCC->IsDead()) return;
    zuzodiCC->ApplyCharFX(0, true);
    zuzodiCC->SetStatus(CharStatus::AnimNewSpn, 1, false);
    // One duplicate for a single player and a second, facing the other way, for two.
    SpawnDuplicate(false);
    if (Persistence::GetNumPlayers() > 1) SpawnDuplicate(true);
    const int difficulty = ToInt(Persistence::GetDifficulty());
    // Difficulty 0 gives 1 * G::LIFE_MULT and 1 gives twice that; from 2 on there is no entry and
    // the template's life stands. Maximum and current life are set together so that they start
    // full.
    if (difficulty < static_cast<int>(DUPLICATE_LIVES.size())) {
        for (const Ref<CharController>& duplicate : duplicateSpawned)
            duplicate->MaxLife = duplicate->CurrentLife = DUPLICATE_LIVES.at(difficulty) * G::LIFE_MULT;
    }
    TimeEvent(DUPLICATION_SECONDS, [this] {
        // He may die during these seconds. OnFinalBossDie has then begun the closing script, and
        // an EndScript from here would give the heroes back control in the middle of it.
        if (zuzodiCC->IsDead()) return;
        zuzodiCC->StopCharFX();
        LevelSettings::EndScript();
    });
}

void LS_Zeru02::SpawnDuplicate(bool turnLeft) {
    const Ref<GameObject> duplicate = World::Instantiate(duplicateTemplate, LevelSettings::SPT());
    duplicate->SetLocalPosition(zuzodiCC->Object().LocalPosition());
    const Ref<CharController> character = duplicate->GetComponent<CharController>();
    duplicateSpawned.push_back(character);
    // All duplicates start on his own spot, so the facing is set before the dodge that carries
    // them away from it.
    if (turnLeft) character->TurnedRight = false;
    character->InputDodge();
}

// None of his duplicates outlives him.
void LS_Zeru02::OnFinalBossDie() {
    for (const Ref<CharController>& duplicate : duplicateSpawned) {
        if (!duplicate || duplicate->CurrentLife <= 0) continue;
        // Brought down to the last point of life and then hit in player 1's name, so they fall by
        // the ordinary way of a hit and are not simply removed. Those already gone or dead are
        // passed over.
        duplicate->CurrentLife = 1;
        HitReaction reaction = HitReaction::Hit;
        duplicate->ReceiveHit(Player(0), 0, FINISHING_ATTACK, UNNUMBERED_HIT, -1, HitFlags::Projectile,
                              reaction);
    }
    LevelSettings::BeginScript(true);
    TimeEvent(1, 10000);
}

// His last words, the fleet's coming before the doom.
void LS_Zeru02::Event10000() {
    zuzodiCC->ForcePlayAnimation("Special_ZuzodiArchTalkDead");
    PlayLines({LocMID::MM_ZERU_110, LocMID::MM_ZERU_111, LocMID::MM_ZERU_113, LocMID::MM_ZERU_112},
              MAGE_LINE_DELAY, 10001);
}

void LS_Zeru02::Event10001() {
    zuzodiCC->ForcePlayAnimation("Down");
    // Progress is raised before the level is finished, while the scene is still there to do it.
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}

void LS_Zeru02::EventHealingStation() {
    LevelSettings::BeginScript(true);
    healingStation->PlayCinematic();
    CameraParentBehavior::ShakeCamera(HEALING_SHAKE);
    TimeEvent(HEALING_SECONDS, [] { LevelSettings::EndScript(); });
}
