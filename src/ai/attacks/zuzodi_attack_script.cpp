/*
 * Plays a timed blast by turning its remaining lifetime into one fraction that falls from 1 to 0.
 * On each step that fraction drives the collider's shape, the light and the renderer's alpha, and
 * the object destroys itself when time is up. Hits arrive separately through the trigger callback,
 * so the collider's enabled state decides when the blast can hurt.
 */
#include "ai/attacks/zuzodi_attack_script.h"

#include "ai/attacks/attack_helpers.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

void ZuzodiAttackScript::Describe(TypeInfo<ZuzodiAttackScript>& type) {
    type.Fields(MEMBER(lifetime), MEMBER(lightTravel), MEMBER(virtualWeaponID), MEMBER(virtualAttackID),
                MEMBER(DoCollision), MEMBER(collisionTime), MEMBER(DoColliderSphereRadiusChange),
                MEMBER(initialRadius), MEMBER(finalRadius), MEMBER(DoMovingBox), MEMBER(lastX),
                MEMBER(PreserveOriginalScale), MEMBER(scale));
}
REGISTER_COMPONENT(ZuzodiAttackScript);

void ZuzodiAttackScript::OnCreate() {
    if (PreserveOriginalScale) Object().SetLocalScale(Vec3(scale));
    maxTime = lifetime;
    volume = GetComponent<Collider>();
    if (volume) {
        volume->SetTrigger(true);
        // Without a growing sphere the object's own collider starts disabled, and ShapeVolume
        // switches it on for the step of collision.
        volume->SetEnabled(DoColliderSphereRadiusChange);
        if (DoColliderSphereRadiusChange) volume.As<SphereCollider>()->SetRadius(initialRadius);
    } else if (DoMovingBox) {
        volume = Object().GetComponentInChildren<Collider>();
        initialX = volume->Object().LocalPosition().x;
    }
    myLight = Object().GetComponentInChildren<Light>();
    if (myLight) {
        origIntensity = std::exchange(myLight->Intensity, 0);
        origPos = myLight->Object().LocalPosition();
    }
}

void ZuzodiAttackScript::OnStep() {
    // Being moved from a scaled caster to the level root has changed the scale since OnCreate.
    if (std::exchange(firstTick, false) && PreserveOriginalScale && DoColliderSphereRadiusChange) {
        Object().SetLocalScale(Vec3(scale));
    }
    lifetime -= Clock::STEP;
    // With the default lifetime of 0.5, this is 0.5 after a quarter of a second.
    const float left = Clamp01(lifetime / maxTime);
    ShapeVolume(left);
    if (myLight) {
        myLight->Intensity = Swell(left) * origIntensity;
        myLight->Object().SetLocalPosition(origPos + Axis::Up * (lightTravel * (1 - left)));
    }
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) SetAlpha(*renderer, left);
    if (lifetime <= 0) World::Destroy(&Object());
}

void ZuzodiAttackScript::ShapeVolume(float left) {
    // The final radius comes first because `left` falls: with radii 0 and 1, a `left` of 0.25
    // gives 0.75.
    if (DoColliderSphereRadiusChange)
        volume.As<SphereCollider>()->SetRadius(Lerp(finalRadius, initialRadius, left));
    if (DoMovingBox) {
        Vec3 place = volume->Object().LocalPosition();
        place.x = Lerp(lastX, initialX, left);
        volume->Object().SetLocalPosition(place);
    }
    // The exchange makes this a single pulse: the first step below collisionTime enables the
    // collider, and later ones find the flag set and disable it.
    if (DoCollision && !Spreads() && lifetime < collisionTime) {
        volume->SetEnabled(!std::exchange(boxColliderActivated, true));
    }
}

void ZuzodiAttackScript::OnTriggerEnter(Ref<Collider> other) {
    const Ref<CharController> victim = AttackableFighter(*other);
    // Spreading shapes pass under a player in the air, while the one-step blast hits there too.
    if (!victim || !victim->IsCharPlayer() || (Spreads() && !victim->IsGrounded())) return;
    HitFrom(Object(), *victim, nullptr, virtualWeaponID, virtualAttackID,
            HitFlags::Projectile | HitFlags::Magic);
}
