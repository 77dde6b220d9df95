/*
 * Carries a grenade through four stages: held, armed on release, ignited and exploded. OnStep
 * drives the later changes, and Enter restarts the step count at each of them. SetOwner should
 * come before OnDetach, which uses the owner's facing for the throw. The owner also decides who is
 * spared when the trigger reports a collider, and without one nobody is hit.
 */
#include "ai/attacks/special_grenade.h"

#include "ai/attacks/attack_helpers.h"
#include "camera_fx/camera_parent_behavior.h"
#include "characters/inclined_physics.h"
#include "core/level_settings.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace {

// Gives the throw time to take effect; a grenade that is still slow just after release would
// otherwise ignite at once.
constexpr int STEPS_TO_ARM = 30;
constexpr int STEPS_OF_BLAST = 3;
// Compared with a squared length, so it means a speed of about 0.32.
constexpr float STILL_SPEED_SQUARED = 0.1f;

}  // namespace

void SpecialGrenade::Describe(TypeInfo<SpecialGrenade>& type) {
    type.Fields(MEMBER(weaponID), MEMBER(attackID), MEMBER(flags), MEMBER(CanHitOwner), MEMBER(initialPulse),
                MEMBER(initialTorque), MEMBER(RandomizeDirection), MEMBER(explodeDelay), MEMBER(TimeToDelete),
                MEMBER(igniteFX), MEMBER(circleFX), MEMBER(mainRend), MEMBER(explosionObjects),
                MEMBER(explosionCollider), MEMBER(hitSound));
    type.Handlers(MEMBER(SetOwner), MEMBER(OnDetach));
}
REGISTER_COMPONENT(SpecialGrenade);

void SpecialGrenade::OnCreate() {
    incPhys = GetComponent<InclinedPhysics>();
    // Stays disabled while the grenade is held; OnDetach turns it on.
    incPhys->Disable = true;
}

void SpecialGrenade::Enter(Stage next) {
    stage = next;
    stepsInStage = 0;
}

void SpecialGrenade::SetOwner(Ref<GameObject> owner) {
    ownerCC = owner ? owner->GetComponent<CharController>() : nullptr;
}

void SpecialGrenade::OnDetach() {
    const Vec3 facing{ownerCC ? ownerCC->Facing() : 1, 1, 1};
    // A random throw turns the pulse about the vertical axis and ignores facing. Otherwise facing
    // scales x alone: at -1, a pulse of (3, 2, 0) becomes (-3, 2, 0).
    incPhys->AddForce(RandomizeDirection ? Euler(0, Random::Range(0.f, 360.f), 0) * initialPulse
                                         : initialPulse * facing);
    incPhys->AddTorque(initialTorque);
    incPhys->Disable = false;
    Enter(Stage::Armed);
}

void SpecialGrenade::OnStep() {
    ++stepsInStage;
    // Tested before the other stages, so an explosion begun further down is first handled in the
    // next step. The collider goes off in the third step after the blast, while the object stays
    // until TimeToDelete has run out.
    if (stage == Stage::Exploded) {
        if (stepsInStage >= STEPS_OF_BLAST) explosionCollider->SetActive(false);
        if ((timer -= Clock::STEP) <= 0) World::Destroy(&Object());
    }
    if (stage == Stage::Armed && stepsInStage > STEPS_TO_ARM &&
        LengthSquared(GetComponent<Rigidbody>()->velocity) < STILL_SPEED_SQUARED) {
        Ignite();
    }
    if (stage == Stage::Ignited) {
        timer -= Clock::STEP;
        // The timer falls, so the opacity goes from 1 to 0 and the pulse peaks halfway through the
        // delay.
        if (circleFX) ShowWarning(*circleFX, Clamp01(timer / explodeDelay));
        if (timer <= 0) Explode();
    }
}

void SpecialGrenade::Ignite() {
    Enter(Stage::Ignited);
    timer = explodeDelay;
    for (const Ref<GameObject>& effect : igniteFX) {
        // Taken off the grenade, the effects no longer move or turn with it, and Explode has to
        // destroy them itself.
        effect->SetParent(LevelSettings::SPT());
        effect->SetLocalEulerAngles({90, 0, 0});
        effect->SetActive(true);
    }
}

void SpecialGrenade::Explode() {
    Enter(Stage::Exploded);
    timer = TimeToDelete;
    for (const Ref<Renderer>& renderer : mainRend) renderer->SetEnabled(false);
    for (const Ref<GameObject>& effect : igniteFX) World::Destroy(effect);
    Object().SetLocalRotation({});
    for (const Ref<GameObject>& effect : explosionObjects) effect->SetActive(true);
    explosionCollider->SetActive(true);
    LevelSettings::PlaySound(hitSound, 0.5f);
    CameraParentBehavior::ShakeCamera(0.1f);
}

// Needs an owner, which OnTriggerEnter checks before calling.
bool SpecialGrenade::Spares(const CharController& fighter) const {
    if (ownerCC == &fighter && !CanHitOwner) return true;
    // Two fighters who are not players are spared from each other's grenades, whatever their
    // factions or effects.
    if (!fighter.IsCharPlayer() && !ownerCC->IsCharPlayer()) return true;
    const bool confused =
        ownerCC->HasEffect(CharacterEffect::Blind) || ownerCC->IsPossessed() || fighter.IsPossessed();
    // Between the rest a shared faction protects, unless the owner is blind or either of the two
    // is possessed.
    return fighter.Faction == ownerCC->Faction && !confused;
}

void SpecialGrenade::OnTriggerEnter(Ref<Collider> other) {
    const Ref<CharController> victim = AttackableFighter(*other);
    if (victim && ownerCC && !Spares(*victim)) HitFrom(Object(), *victim, ownerCC, weaponID, attackID, flags);
}
