/*
 * Carries a thrown weapon out and back along the thrower's facing, striking characters it touches.
 * SetOwner has to run before OnStart, which reads the owner's depth, and it fixes the direction,
 * attack number and hand for the whole throw. OnStep then integrates speed and position until the
 * weapon passes the thrower again, while OnTriggerEnter deals the hits and may cut the outward
 * flight short.
 */
#include "combat_data/special_boomarang_script.h"

#include "camera_fx/custom_trail_controller.h"
#include "camera_fx/pixel_snap.h"
#include "camera_fx/special_throwable_weapon.h"
#include "camera_fx/weapon_trail_renderer_controller.h"
#include "characters/char_controller.h"
#include "engine/physics/collider.h"

namespace {

constexpr float UNPRACTISED_SPEED = 0.4f;
/// It may start behind the thrower's centre, and must not be caught there.
constexpr float MIN_FLIGHT_SECONDS = 0.3f;
constexpr Vec3 POINTING_RIGHT{0, 90, 0};
constexpr Vec3 POINTING_LEFT{0, -90, 73};

}  // namespace

void Special_BoomarangScript::Describe(TypeInfo<Special_BoomarangScript>& type) {
    type.Fields(MEMBER(speedX), MEMBER(accel), MEMBER(maxSpeed), MEMBER(rotationSpeed),
                MEMBER(DuplicateParentWeapon));
}
REGISTER_COMPONENT(Special_BoomarangScript);

bool Special_BoomarangScript::FliesFullCourse() const {
    return owner->PerkAllowed(Perks::Rog_SuperstrikeBuff, true);
}

void Special_BoomarangScript::SetOwner(Ref<CharController> ownr, Ref<Special_ThrowableWeapon> parentWeapon) {
    owner = ownr;
    // Taken once per throw and passed with each hit, so touches on the way out and on the way back
    // belong to one attack.
    gAttackID = owner->GetAttackGID();
    direction = owner->Facing();
    hand = owner->Object().FindDescendant("RightElbowSocket");
    // accel stays the same, so a launch at 10 becomes one at 4, which turns back after 40% of the
    // time and 16% of the distance, provided maxSpeed limits neither.
    if (!FliesFullCourse()) speedX *= UNPRACTISED_SPEED;
    if (rotationSpeed == 0) Object().SetLocalEulerAngles(direction > 0 ? POINTING_RIGHT : POINTING_LEFT);
    if (const auto line = Object().GetComponentInChildren<CustomTrailController>()) {
        line->points.insert(line->points.end(), {hand, &Object()});
    }

    if (!DuplicateParentWeapon || !parentWeapon) return;
    for (const Ref<GameObject>& part : parentWeapon->partsToClone) World::Instantiate(part, &Object());
}

void Special_BoomarangScript::OnStart() {
    position = Object().LocalPosition();
    // The throwing hand may be well to one side of the lane that the thrower aims along.
    position.z = owner->Object().LocalPosition().z;
    myTrailController = Object().GetComponentInChildren<WeaponTrailRendererController>();
}

void Special_BoomarangScript::OnStep() {
    if (!owner) return World::Destroy(&Object());

    timer += Clock::STEP;
    // speedX is relative to the throw, not to the level. From 4 with an accel of 8 it reaches 0
    // after half a second, then grows negative down to -maxSpeed.
    speedX = Clamp(speedX - accel * Clock::STEP, -maxSpeed, maxSpeed);
    position.x += speedX * direction * Clock::STEP;
    if (rotationSpeed > 0) {
        Object().Rotate({0, rotationSpeed * Clock::STEP, 0});
    } else {
        // The hand's world position is brought into the frame that `position` uses. Only height
        // and depth follow the hand; x stays with the integrated flight.
        const Vec3 grip = Object().Parent()->InverseTransformPoint(hand->Position());
        position = {position.x, grip.y, grip.z};
    }
    // Only the displayed position is rounded. `position` keeps the exact value, so small steps at
    // low speed still add up.
    Object().SetPosition(PixelSnap::Nearest(Object().Parent()->TransformPoint(position)));

    if (myTrailController) {
        myTrailController->AltUpdate(Clock::STEP);
        myTrailController->AddPoint(Clock::STEP, myTrailController->Object().Position());
    }
    // Multiplying by direction makes "behind the thrower" negative for both facings: with the
    // thrower at 5 facing left and the weapon at 5.1, 0.1 * -1 is below 0 and it is caught.
    if (timer > MIN_FLIGHT_SECONDS && (position.x - owner->Object().LocalPosition().x) * direction < 0) {
        owner->WeaponReceieveEvent();
        World::Destroy(&Object());
    }
}

void Special_BoomarangScript::OnTriggerEnter(Ref<Collider> other) {
    const auto target = other->GetComponent<CharController>();
    if (!owner || !target || target == owner || !target->IsAttackable() || !owner->MayAttack(*target)) return;

    HitReaction reaction = HitReaction::Hit;
    // Opposite to the weapon's present travel along x, so the sign flips once it is returning.
    if (target->ReceiveHit(owner, owner->CurrentWeapon, AttackId::Superstrike, gAttackID,
                           Sign(-speedX * direction), HitFlags::None, reaction)) {
        if (WasBlocked(reaction)) owner->PlayBattleSound(AttackId::Strike4, BattleSound::Block);
        if (reaction == HitReaction::Hit) {
            owner->ForceSetLastTarget(target);
            owner->PlayBattleSound(AttackId::Strike4, BattleSound::Hit);
        }
    }
    // With a positive accel the signs agree only on the way out. Setting the speed to 0 lets the
    // next step pull the weapon back, and this happens even when ReceiveHit returned false.
    if (!FliesFullCourse() && Sign(speedX) == Sign(accel)) speedX = 0;
    Log::Debug("collided with {}", other->Object().name);
}
