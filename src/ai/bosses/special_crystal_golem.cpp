/*
 * Turns incoming hits into a charge and releases it as one bolt. AbsorbHit counts up to five and
 * starts the cast, whose clip calls SpecEventDelegate01 to choose a player and then
 * SpecEventDelegate02 to reset the charge and fire. Meanwhile OnStep keeps the glow, the sparks
 * and the tracking lightning in line with that state. With OverrideCombat off, neither the hit
 * handler nor these step effects run.
 */
#include "ai/bosses/special_crystal_golem.h"

#include "core/g.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "players/player_spawnpoint.h"

namespace {

constexpr int FULL_CHARGE = 5;
// The spark timer never exceeds infinity, so fewer than three stored hits give no sparks.
constexpr float NEVER = std::numeric_limits<float>::infinity();
/// Seconds between sparks, by the hits stored.
constexpr std::array<float, FULL_CHARGE + 1> SPARK_INTERVALS{NEVER, NEVER, NEVER, 3, 1.1f, 0.5f};

}  // namespace

void Special_CrystalGolem::Describe(TypeInfo<Special_CrystalGolem>& type) {
    type.Inherits<Apparition>();
    type.Fields(MEMBER(OverrideCombat), MEMBER(psys), MEMBER(lightningFX), MEMBER(subtleLightningFX));
    type.Handlers(MEMBER(SpecEventDelegate01), MEMBER(SpecEventDelegate02));
}
REGISTER_COMPONENT(Special_CrystalGolem);

void Special_CrystalGolem::OnStart() {
    Apparition::OnStart();
    if (!OverrideCombat) return;
    AlternateStrikes();
    myCC->OnReceiveHit.Add(
        this, [this](Ref<CharController>, int, int, int, float, HitFlags, HitReaction& reaction) {
            reaction = HitReaction::Blocked;
            AbsorbHit();
            return true;
        });
}

void Special_CrystalGolem::OnStep() {
    Apparition::OnStep();
    if (!OverrideCombat) return;
    // Two stored hits give 0.5 + 0.5 * 2/5 = 0.7.
    const float glow = Lerp(0.5f, 1.f, static_cast<float>(timesHit) / FULL_CHARGE);
    body.SetFloat("_EmissiveMult", glow);
    SetSwordGlow(glow);
    Crackle();
    if (const Ref<CharController> player = PlayerSpawnpoint::GetPlayerCC(targetPlayerIndex)) {
        MoveLightning(trackingFX, Chest(), player->Object().LocalPosition());
    }
}

void Special_CrystalGolem::Crackle() {
    smallLightningTimer += Clock::STEP;
    // The timer also runs while nothing sparks, so after a long quiet spell the third hit can
    // spark at once.
    if (smallLightningTimer <= SPARK_INTERVALS.at(timesHit)) return;
    smallLightningTimer = 0;
    const float angle = Random::Range(0.f, 2 * PI);
    const Vec3 root = Object().LocalPosition() + Vec3(0, Random::Range(-0.5f, 0.5f), 0);
    SpawnLightning(lightningFX, {root + 1.5f * Vec3(std::cos(angle), std::sin(angle), 0), root, 0.1f});
}

Vec3 Special_CrystalGolem::Chest() const {
    return Object().LocalPosition() + Vec3(0, 0.4f, 0);
}

void Special_CrystalGolem::SetCharge(int hits) {
    timesHit = hits;
    // Life goes from six units at no hits to one at five, so a full charge does not empty the bar.
    myCC->CurrentLife = (FULL_CHARGE + 1 - hits) * G::LIFE_MULT;
    psys->MaxParticles = 2 * hits;
}

void Special_CrystalGolem::AbsorbHit() {
    // Hits during the cast are still blocked but not counted, until SpecEventDelegate02 clears the
    // flag.
    if (castingInProcess) return;
    SetCharge(std::min(timesHit + 1, FULL_CHARGE));
    if (timesHit < FULL_CHARGE) return;
    castingInProcess = true;
    myCC->ForcePlayAnimation("Special_CrystalGolemCast");
}

void Special_CrystalGolem::SpecEventDelegate01() {
    targetPlayerIndex = Persistence::GetNumPlayers() == 2 ? Random::Range(0, 2) : 0;
    if (const Ref<CharController> player = PlayerSpawnpoint::GetPlayerCC(targetPlayerIndex)) {
        trackingFX = SpawnLightning(subtleLightningFX, {player->Object().LocalPosition(), Chest(), 100});
    }
}

void Special_CrystalGolem::SpecEventDelegate02() {
    if (!OverrideCombat) return;
    RemoveLightning(trackingFX);
    // The charge and the flag are reset before the player is looked up; otherwise a missing player
    // would leave the golem ignoring hits for good.
    SetCharge(0);
    castingInProcess = false;
    const Ref<CharController> player = PlayerSpawnpoint::GetPlayerCC(targetPlayerIndex);
    if (!player) return;

    const Vec3 origin = Object().LocalPosition() + Vec3(0.4f * myCC->Facing(), 0, 0);
    const Vec3 aim = 1.1f * (player->Object().LocalPosition() - origin);
    const Vec3 direction = LevelSettings::SPT()->TransformDirection(aim);
    QarnResources::PlaySound(LibSoundEffect::LightningStrike, 0.2f);
    // A player 5 away from the origin gives an aim of 5.5 and a cast of 7.15, so the bolt reaches
    // past its target. The first other fighter on the way takes it, dead or alive.
    const Ref<CharController> victim =
        FirstInLine(Object().Position(), direction, 1.3f * Length(aim), false).fighter;
    if (!victim) return;

    SpawnLightning(lightningFX, {victim->Object().LocalPosition(), origin, 0.7f});
    StrikeWithBolt(*victim, direction, HitFlags::Projectile | HitFlags::Magic);
    if (!victim->IsCharPlayer()) LevelSettings::SPT()->Broadcast("OnBossHit", {}, Delivery::Optional);
}
