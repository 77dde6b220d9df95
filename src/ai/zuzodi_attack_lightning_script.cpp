/*
 * Runs one beam from spawn to removal. OnStart shapes the box and draws the line, OnStep counts
 * down the harmful time and the whole life, and OnTriggerEnter judges whoever enters. The owner
 * decides what a contact does: a player is sent a message for each victim, while any other owner's
 * beam hits the victim itself. SetOwner has to come first, as a beam without an owner ignores
 * every contact.
 */
#include "ai/zuzodi_attack_lightning_script.h"

#include "camera_fx/fx_lightning_effect.h"
#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/physics/collider.h"

namespace {

/// The end of its life, in which it is only seen.
constexpr float HARMLESS_SECONDS = 0.4f;
constexpr float MIN_HARMFUL_SECONDS = 0.1f;
constexpr float LINE_ENDS_EARLIER_BY = 0.1f;
constexpr float LINE_VARIATION = 0.5f;
constexpr int TARGETS_FOR_ACHIEVEMENT = 4;

}  // namespace

void ZuzodiAttackLightningScript::Describe(TypeInfo<ZuzodiAttackLightningScript>& type) {
    type.Fields(MEMBER(lightningFX), MEMBER(virtualWeaponID), MEMBER(virtualAttackID),
                MEMBER(lightningDistance), MEMBER(armsLength), MEMBER(lifetime), MEMBER(adjustColliderLength),
                MEMBER(CanTargetNPC));
}
REGISTER_COMPONENT(ZuzodiAttackLightningScript);

void ZuzodiAttackLightningScript::OnStart() {
    myCollider = GetComponent<Collider>();
    myCollider->SetTrigger(true);
    // A lifetime of 1 leaves 0.6 s of harm. One of 0.3 would give -0.1, so the minimum of 0.1
    // applies.
    collisionTimer = std::max(lifetime - HARMLESS_SECONDS, MIN_HARMFUL_SECONDS);
    if (adjustColliderLength) {
        // Only a BoxCollider can be fitted, so the flag must stay off for other shapes.
        BoxCollider& box = *myCollider.As<BoxCollider>();
        box.SetSize({lightningDistance, box.GetSize().y, box.GetSize().z});
        // Centred half its length back, the box begins at the object: a distance of 6 spans local
        // x from -6 to 0.
        box.SetCenter({-lightningDistance / 2, box.GetCenter().y, box.GetCenter().z});
    }
    DrawLine();
}

void ZuzodiAttackLightningScript::DrawLine() {
    const Ref<GameObject> level = LevelSettings::SPT();
    const Vec3 origin = level->InverseTransformPoint(Object().Position());
    // Only the sign of the facing is used, so the line stays level however the object is tilted.
    const Vec3 ahead = -Sign(Object().Right().x) * Axis::Right;

    const auto line = World::Instantiate(lightningFX, level)->GetComponent<FXLightningEffect>();
    line->Object().SetLocalPosition(origin);
    // The line runs from its far end back towards the caster: with armsLength 1 and a distance of
    // 6, from 6 units ahead to 1.
    line->target = origin + armsLength * ahead;
    line->start = origin + lightningDistance * ahead;
    line->variation = LINE_VARIATION;
    line->step = 1;
    // The line hangs under the level and not under the beam, so it needs a lifetime of its own.
    line->lifetime = lifetime - LINE_ENDS_EARLIER_BY;
}

void ZuzodiAttackLightningScript::OnStep() {
    if (collisionTimer < 0) myCollider->SetEnabled(false);
    collisionTimer -= Clock::STEP;
    lifetime -= Clock::STEP;
    if (lifetime < 0) World::Destroy(&Object());
}

void ZuzodiAttackLightningScript::OnTriggerEnter(Ref<Collider> other) {
    const auto victim = other->GetComponent<CharController>();
    if (!ownerCC || !victim || victim == ownerCC || !victim->IsAttackable() || victim->IsDead()) return;
    // A player's beam branches off here, so CanTargetNPC only limits the others.
    if (ownerCC->IsPlayer) return HitForMage(victim);
    if (!victim->IsPlayer && !CanTargetNPC) return;

    HitReaction reaction = HitReaction::Hit;
    victim->ReceiveHit({}, virtualWeaponID, virtualAttackID, UNNUMBERED_HIT,
                       Sign(Object().Position().x - victim->Object().Position().x),
                       HitFlags::Projectile | HitFlags::Magic, reaction);
}

void ZuzodiAttackLightningScript::HitForMage(Ref<CharController> victim) {
    if (victim->IsInvulnerable() || !ownerCC->GetExt()) return;
    ownerCC->Object().Send("WrathOfNatureHitEvent", victim);
    // Counts over the life of this one beam; invulnerable victims have already been left out.
    if (++targets >= TARGETS_FOR_ACHIEVEMENT)
        Persistence::SteamSetAchievment(SteamAchievments::Magus_Hit4EnemiesWithWrath);
}
