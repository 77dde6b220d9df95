/*
 * Draws a lightning beam at start and hits fighters who enter its trigger box while that is
 * enabled. Two countdowns run side by side: collisionTimer ends the hits, and lifetime later
 * removes the object. The owner must be set before anyone enters, since a hit without one is
 * dropped; it also selects between a direct hit and an event sent to a player's own object.
 */
#include "ai/attacks/zuzodi_attack_lightning_script.h"

#include "ai/attacks/attack_helpers.h"
#include "camera_fx/lightning.h"
#include "core/save/persistence.h"
#include "engine/physics/collider.h"

void ZuzodiAttackLightningScript::Describe(TypeInfo<ZuzodiAttackLightningScript>& type) {
    type.Fields(MEMBER(lightningFX), MEMBER(virtualWeaponID), MEMBER(virtualAttackID),
                MEMBER(lightningDistance), MEMBER(armsLength), MEMBER(lifetime), MEMBER(adjustColliderLength),
                MEMBER(CanTargetNPC));
}
REGISTER_COMPONENT(ZuzodiAttackLightningScript);

void ZuzodiAttackLightningScript::OnStart() {
    GetComponent<Collider>()->SetTrigger(true);
    // Hits end 0.4 seconds before the object goes, but last at least about 0.1: a lifetime of 1
    // gives 0.6, and one of 0.3 gives 0.1.
    collisionTimer = std::max(lifetime - 0.4f, 0.1f);
    if (adjustColliderLength) {
        const Ref<BoxCollider> box = GetComponent<BoxCollider>();
        box->SetSize({lightningDistance, box->GetSize().y, box->GetSize().z});
        // With a distance of 6 the box is centred at -3 and spans local x from -6 to 0.
        box->SetCenter({-lightningDistance / 2, box->GetCenter().y, box->GetCenter().z});
    }
    const Vec3 origin = Object().LocalPosition();
    // Only the sign of the turned x axis is used, so the beam stays level even if the object is
    // tilted.
    const Vec3 along = -Axis::Right * Sign((Object().LocalRotation() * Axis::Right).x);
    SpawnLightning(lightningFX,
                   {origin + along * lightningDistance, origin + along * armsLength, lifetime - 0.1f});
}

void ZuzodiAttackLightningScript::OnStep() {
    if (collisionTimer < 0) GetComponent<Collider>()->SetEnabled(false);
    collisionTimer -= Clock::STEP;
    lifetime -= Clock::STEP;
    if (lifetime < 0) World::Destroy(&Object());
}

void ZuzodiAttackLightningScript::OnTriggerEnter(Ref<Collider> other) {
    const Ref<CharController> victim = AttackableFighter(*other);
    if (!ownerCC || !victim || victim->IsDead()) return;
    // For a player's beam the damage is left to the receiver of the event; no hit is dealt here.
    if (ownerCC->IsCharPlayer()) return HitForPlayer(victim);
    if (victim->IsCharPlayer() || CanTargetNPC) {
        HitFrom(Object(), *victim, nullptr, virtualWeaponID, virtualAttackID,
                HitFlags::Projectile | HitFlags::Magic);
    }
}

void ZuzodiAttackLightningScript::HitForPlayer(Ref<CharController> victim) {
    if (victim->IsInvulnerable() || victim == ownerCC || !ownerCC->GetExt()) return;
    ownerCC->Object().Send("WrathOfNatureHitEvent", victim);
    // The fourth counted hit is the first to pass this test.
    if (++targetCount > 3) Persistence::SteamSetAchievment(SteamAchievments::Magus_Hit4EnemiesWithWrath);
}
