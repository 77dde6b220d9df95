#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/rules/dovireziz_skills.h"
#include "core/save/persistence.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "items/weapons_database.h"

namespace {

constexpr float CRYSTAL_LIFT = 0.1f;
constexpr float BAR_PER_KILL = 10;
constexpr float SCREAM_VOLUME = 0.3f;
constexpr float SCREAM_SECONDS = 1;

}  // namespace

void CharController::ProcessDeath() {
    if (DovirezizPossessed && DovirezizPossessor) DovirezizPossessor->DovirezizPossessEnd();
    Object().Broadcast("OnDieEvent", {}, Delivery::Optional);
    OnDie();
    physComp->LevitateEffect = false;
    if (!IsPlayer && LevelSettings::Instance->AllowCrystalDrop && Random::Range(0, 100) <= CrystalDropChance)
        DropCrystal();
    RemoveAllEffects();
}

void CharController::DropCrystal() {
    const auto crystal =
        World::Instantiate(QarnResources::GetSpecialObject(LibSpecialObject::CrystalShard), &Object());
    crystal->SetParent(LevelSettings::SPT());
    crystal->SetLocalPosition(crystal->LocalPosition() + CRYSTAL_LIFT * Axis::Up);
}

void CharController::CreditKill(const CharController& victim) {
    if (!IsPlayer) return;
    Persistence::AddExp(PlayerID, victim.Exp);
    OnKillEvent();
}

void CharController::OnKillEvent() {
    OnKill();
    if (!pdata) return;
    WeaponsDatabase::OnWeaponKilled(pdata->GetCurrentWeaponDesc());
    // Despite its name, the first skill is the one that fills the bar faster.
    const int bonus = Dovireziz::Bonus(*pdata, VezidevudaSkills::CritChance);
    const int gain = RoundToInt((bonus / 100.f + 1) * BAR_PER_KILL);
    DovirezizBar = std::min(Dovireziz::MaxBarInt(), DovirezizBar + gain);
}

void CharController::Reanimate(int health) {
    bDied = false;
    deathTimer = 0;
    // The pool stays on the ground where the body lay.
    if (const Ref<GameObject> pool = std::exchange(spawnedDeathDecal, nullptr))
        pool->SetParent(LevelSettings::SPT());
    CurrentLife = health > 0 ? health : MaxLife;
}

void CharController::PlayResurrectFX() {
    RemoveAllEffects();
    InvulnerableEvent(Invulnerability::IgnoresHits);
    CantBeAttacked = true;
    ForcePlayAnimation(AnimationHash_Resurrect);
    // Until the clip's first pose, a strike or a jump could replace it and leave the protection on for good.
    DisableControlEvent();
    World::Instantiate(QarnResources::GetFX(LibFX::ResurrectionFX), LevelSettings::SPT())
        ->SetLocalPosition(Object().LocalPosition());
}

void CharController::OnResurrectedEvent() {
    CantBeAttacked = false;
    StopCharFX();
    InvulnerableEvent(Invulnerability::None);
    if (IsCarrier) SetCarrying(true);
}

void CharController::DeathScream(bool applyVoicePitch) {
    StartRoutine(Scream(applyVoicePitch));
}

Routine CharController::Scream(bool applyVoicePitch) {
    // A source of its own, because the fight sounds keep changing the pitch of the usual one.
    const auto voice = Object().AddComponent<AudioSource>();
    if (applyVoicePitch) voice->Pitch = Random::Range(VoicePitchRange.x, VoicePitchRange.y);
    voice->PlayOneShot(deathScreamOverride ? deathScreamOverride : QarnResources::GetRandomMaleDeathScream(),
                       SCREAM_VOLUME);
    co_await WaitSeconds(SCREAM_SECONDS);
    World::DestroyComponent(voice);
}
