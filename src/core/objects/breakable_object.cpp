/*
 * Breaks props, either at once or after an explosive countdown. OnWpnHit filters repeated swings,
 * then calls Break or arms the timer that OnStep runs down, trembling until Explode. Break swaps
 * the intact state for the broken one, throws debris and may leave a drop. An explosion also hits
 * its surroundings, which can set off other breakable props through their own OnWpnHit.
 */
#include "core/objects/breakable_object.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "combat_data/attack_id.h"
#include "combat_data/hit_flags.h"
#include "core/level_events.h"
#include "core/level_settings.h"
#include "core/objects/drop.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"

namespace {

/// An explosive trembles this long before and after each whole second of its countdown.
constexpr float TREMBLE_SECONDS = 0.15f;
constexpr float TREMBLE_DISTANCE = 0.05f;
constexpr float SHAKE_SECONDS = 0.2f;

}  // namespace

void BreakableObject::Describe(TypeInfo<BreakableObject>& type) {
    type.Fields(MEMBER(brokenState), MEMBER(intactState), MEMBER(forceImpulse), MEMBER(forceTorque),
                MEMBER(forceObjects), MEMBER(forceDirFactor), MEMBER(prefabsToSpawn),
                MEMBER(pointToSpawnPrefabs), MEMBER(Active), MEMBER(EvtToCall), MEMBER(EvtToCallOnHit));
    type.Fields(MEMBER(exploding), MEMBER(explodeTimer), MEMBER(doShakeOnExplode),
                MEMBER(explodeCollisionRadius), MEMBER(explosionWeaponID), MEMBER(explosionAttackID),
                MEMBER(explosion), MEMBER(explosionVolume), MEMBER(psToEmitAfterHit),
                MEMBER(prefabsToDeleteOnExplode));
}
REGISTER_COMPONENT(BreakableObject);

void BreakableObject::OnCreate() {
    // Trembling moves the object, so its resting place is kept; it is also the centre of the
    // blast.
    initialPos = Object().Position();
    // Only explosives have a countdown to run, so other props need no steps. Hits still reach
    // them, as OnWpnHit is called directly.
    if (!exploding) SetEnabled(false);
}

bool BreakableObject::OnWpnHit(int gAttackID, int attackDir) {
    if (gAttackID >= 0) {
        // After swing 12, a second contact numbered 12 is refused and 13 is accepted. Negative ids
        // bypass the test and leave the stored number alone.
        if (gAttackID <= lastReceivedGlobalAttackID) return false;
        lastReceivedGlobalAttackID = gAttackID;
    }
    // The hit still counts as received, but an inactive prop does nothing and a running countdown
    // is not restarted.
    if (!Active || explodeTimerLeft > 0) return true;
    SendToLevel(EvtToCallOnHit);
    if (exploding) {
        // The countdown outlives the hit, so its direction is kept for the debris.
        storedAttackDir = attackDir;
        explodeTimerLeft = explodeTimer;
        if (psToEmitAfterHit) psToEmitAfterHit->Play();
    } else {
        Break(attackDir);
    }
    return true;
}

void BreakableObject::Break(int attackDir) {
    // Done first, so the remains no longer stand in the way as a box.
    if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(false);
    intactState->SetActive(false);
    brokenState->SetActive(true);
    SendToLevel(EvtToCall);
    ThrowDebris(attackDir);
    if (prefabsToSpawn.empty()) return;
    // One entry is drawn, not all of them. An empty entry in the list is a draw without a drop.
    if (const Template& drop = Random::Pick(prefabsToSpawn)) DropAt(drop, pointToSpawnPrefabs);
}

void BreakableObject::ThrowDebris(int attackDir) {
    for (size_t i = 0; i < forceObjects.size(); ++i) {
        // An empty piece is skipped without shifting the index, which keeps the parallel lists
        // aligned.
        if (!forceObjects[i]) continue;
        // Factor 0 throws a piece against attackDir and factor 1 always to the right. For
        // attackDir 1, a factor of 0.5 gives Lerp(-1, 1, 0.5) = 0, so the piece gets no sideways
        // push.
        const float side = Lerp(static_cast<float>(-attackDir), 1, forceDirFactor.at(i));
        const Ref<InclinedPhysics> body = forceObjects[i]->GetComponent<InclinedPhysics>();
        body->AddForce(forceImpulse.at(i) * Vec3(side, 1, 1));
        body->AddTorque(forceTorque.at(i) * Vec3(1, side, 1));
    }
}

void BreakableObject::OnStep() {
    // A timer at or below 0 means not armed, which holds before the first hit and again after the
    // explosion.
    if (!exploding || explodeTimerLeft <= 0) return;
    explodeTimerLeft -= Clock::STEP;
    if (explodeTimerLeft > 0) {
        Tremble();
    } else {
        Explode();
    }
}

void BreakableObject::Tremble() {
    // Strength peaks on each whole second: at 2.06 seconds left it is 1 - 0.06 / 0.15 = 0.6, while
    // at 2.5 it is 0 and the prop rests.
    const float strength =
        1 - Clamp01(std::abs(explodeTimerLeft - Round(explodeTimerLeft)) / TREMBLE_SECONDS);
    if (strength == 0) return Object().SetPosition(initialPos);
    const float x = Random::Range(-TREMBLE_DISTANCE, TREMBLE_DISTANCE);
    const float y = Random::Range(-TREMBLE_DISTANCE, TREMBLE_DISTANCE);
    // Offsets start from the resting place rather than the current position, so the trembling
    // never drifts.
    Object().SetPosition(PixelSnap::Floor(initialPos + Vec3(x, y, 0) * strength));
}

void BreakableObject::Explode() {
    if (psToEmitAfterHit) World::Destroy(&psToEmitAfterHit->Object());
    // Ends the last tremble offset before Break, so that the prop falls apart where it stood.
    Object().SetPosition(initialPos);
    for (const Ref<GameObject>& object : prefabsToDeleteOnExplode) World::Destroy(object);
    Break(storedAttackDir);
    if (doShakeOnExplode) CameraParentBehavior::ShakeCamera(SHAKE_SECONDS);
    LevelSettings::PlaySound(explosion, explosionVolume);
    // Comes after Break, which has already switched off this prop's own box collider. A radius of
    // 0 gives an explosion without a blast.
    if (explodeCollisionRadius > 0) HitSurroundings();
}

void BreakableObject::HitSurroundings() {
    const LayerMask layers = Layers::Mask({"CharacterCollisionLayer", "AICollisionLayer", "Default"});
    for (const CastHit& hit : Physics::OverlapSphere(initialPos, explodeCollisionRadius, layers)) {
        const GameObject& target = hit.collider->Object();
        // A target to the left gets 1 and one to the right -1, so the debris of a breakable target
        // flies away from the blast.
        const int direction = initialPos.x > target.Position().x ? 1 : -1;
        if (const auto character = target.GetComponent<CharController>()) {
            HitReaction reaction = HitReaction::Hit;
            // The blast has no attacker to name, and the reaction handed back is not used.
            character->ReceiveHit(nullptr, explosionWeaponID, explosionAttackID, UNNUMBERED_HIT,
                                  static_cast<float>(direction), HitFlags::Magic, reaction);
        } else if (const auto breakable = target.GetComponent<BreakableObject>()) {
            // Another explosive starts its own countdown here, so neighbours go off one after
            // another; an ordinary prop breaks immediately.
            breakable->OnWpnHit(UNNUMBERED_HIT, direction);
        }
    }
}

void BreakableObject::Validate() const {
    CheckMessageIsAnswered(*this, "EvtToCall", EvtToCall);
    CheckMessageIsAnswered(*this, "EvtToCallOnHit", EvtToCallOnHit);
    // Break uses both states without testing them.
    if (!intactState || !brokenState) Complain("needs intactState and brokenState");
    if (!prefabsToSpawn.empty() && !pointToSpawnPrefabs) Complain("needs pointToSpawnPrefabs for its drops");
    // ThrowDebris reads all three lists at the index of the piece, so the shortest must cover
    // forceObjects. Longer lists are accepted.
    if (std::min({forceImpulse.size(), forceTorque.size(), forceDirFactor.size()}) < forceObjects.size()) {
        Complain("each of forceObjects needs its forceImpulse, forceTorque and forceDirFactor");
    }
    for (const Ref<GameObject>& piece : forceObjects) {
        if (!piece || !piece->GetComponent<InclinedPhysics>()) Complain("debris needs InclinedPhysics");
    }
}
