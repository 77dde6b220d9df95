/*
 * Gives boss components shared access to the fighter and brain beside them, with helpers that hook
 * their events or strike along a line. OnCreate must run first, as it fills the references that
 * the hooks and strikes use.
 */
#include "ai/bosses/enemy_behaviour.h"

#include "camera_fx/fx_params.h"
#include "characters/fighter_layers.h"
#include "engine/physics/physics.h"

void EnemyBehaviour::OnCreate() {
    myCC = GetComponent<CharController>();
    myAI = GetComponent<AIController>();
}

void EnemyBehaviour::PlaySpecial(Name state) {
    myCC->ForcePlayAnimation(state);
    myCC->DisableControlEvent();
}

void EnemyBehaviour::RequestEffect(int number, float value) {
    Object().Broadcast("SpawnFXEvent", FXParams{number, value}, Delivery::Optional);
}

// The condition is copied into the handler and asked anew at each hit, so whatever it refers to
// must outlive the subscription.
void EnemyBehaviour::ShieldWhile(std::function<bool()> isShielded) {
    myCC->OnReceiveHit.Add(this, [this, isShielded](Ref<CharController>, int, int, int, float attackDir,
                                                    HitFlags, HitReaction& reaction) {
        const bool shielded = isShielded();
        reaction = shielded ? HitReaction::Blocked : HitReaction::Hit;
        if (shielded) RequestEffect(0, attackDir);
        return shielded;
    });
}

void EnemyBehaviour::AlternateStrikes() {
    myAI->OnOrdinaryStrike.Add(this, [this](int, float, float) {
        // Counting before the test makes the first strike Strike1, the second Strike2 and the
        // third Strike1 again.
        return ++lastHit % 2 == 1 ? AttackId::Strike1 : AttackId::Strike2;
    });
}

EnemyBehaviour::Victim EnemyBehaviour::FirstInLine(const Vec3& from, const Vec3& direction, float length,
                                                   bool livingOnly) const {
    constexpr float BOLT_RADIUS = 0.3f;
    for (const CastHit& hit :
         Physics::SphereCast(from, BOLT_RADIUS, direction, length, FighterLayers::Fighters())) {
        const Ref<CharController> fighter = hit.collider->GetComponent<CharController>();
        // Takes the first match in the cast's order, skipping the caster itself and, on request,
        // the dead.
        if (fighter && fighter != myCC && !(livingOnly && fighter->IsDead())) return {fighter, hit.distance};
    }
    // With nobody hit the full length is returned, so a caller can draw the bolt to its end.
    return {nullptr, length};
}

void EnemyBehaviour::StrikeWithBolt(CharController& victim, const Vec3& direction, HitFlags flags) const {
    HitReaction reaction = HitReaction::Hit;
    // A bolt flying towards positive x passes -1 as the attack direction, the opposite of its
    // flight.
    victim.ReceiveHit(myCC, myCC->CurrentWeapon, AttackId::Superstrike, UNNUMBERED_HIT,
                      direction.x > 0 ? -1.f : 1.f, flags, reaction);
}
