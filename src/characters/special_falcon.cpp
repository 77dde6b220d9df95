/*
 * Flies a falcon across the level at a constant horizontal speed and lets it act once when it
 * comes near its target. SetTarget has to run after the falcon is placed, since it records the
 * starting height and, for a gift errand, hangs the gift in the claws. OnStep then steers, calls
 * Strike or DropGift, and destroys the falcon beyond the camera. The owner, the target and the
 * gift may vanish during the flight, so they are tested before use.
 */
#include "characters/special_falcon.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"
#include "camera_fx/snap_children.h"
#include "characters/char_controller.h"
#include "characters/inclined_physics.h"
#include "characters/special_character_garcher.h"
#include "combat_data/projectile_script.h"
#include "core/level_settings.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr float DROP_HEIGHT = 2;
constexpr float DROP_DISTANCE = 1;
constexpr float DROP_PUSH = 8;
constexpr float STRIKE_HEIGHT = 0.5f;
// The distance counts on both sides of the prey, so the window is 0.6 wide. horSpeed times
// Clock::STEP must stay below that, or one step could jump over it.
constexpr float STRIKE_DISTANCE = 0.3f;
constexpr float DIVE_FACTOR = 1.5f;
constexpr float HEIGHT_TOLERANCE = 0.1f;
constexpr float CRY_VOLUME = 0.3f;
constexpr float BLIND_SECONDS = 25;
constexpr float COOLDOWN_AFTER_MISS = 5;

}  // namespace

void SpecialFalcon::Describe(TypeInfo<SpecialFalcon>& type) {
    type.Fields(MEMBER(clawsSocket), MEMBER(horSpeed), MEMBER(vertSpeed), MEMBER(ArrowsPrefab),
                MEMBER(FoodPrefab), MEMBER(eagleCry));
}
REGISTER_COMPONENT(SpecialFalcon);

void SpecialFalcon::SetTarget(Ref<CharController> archer, Errand errand, Ref<GameObject> destination) {
    owner = archer;
    target = errand;
    targetTransform = destination;
    initialHeight = Object().LocalPosition().y;
    if (errand == Errand::Attack) return;

    const Template& gift = errand == Errand::Food ? FoodPrefab : ArrowsPrefab;
    // Without a gift the flight still goes on; DropGift later finds spawnedAsset empty and
    // returns.
    if (!gift.Get()) return Log::ErrorOnce("{}: the falcon has nothing to bring", Object().name);
    spawnedAsset = World::Instantiate(gift, LevelSettings::SPT());
    spawnedAsset->SetParent(clawsSocket);
    spawnedAsset->SetLocalPosition({});
    SetGiftFree(false);
}

// While carried, the gift must not move by itself, or it would drift out of the claws. Each of the
// three components is optional.
void SpecialFalcon::SetGiftFree(bool free) {
    if (const auto mover = spawnedAsset->GetComponent<InclinedPhysics>()) mover->SetEnabled(free);
    if (const auto body = spawnedAsset->GetComponent<Rigidbody>()) body->IsKinematic = !free;
    if (const auto snapping = spawnedAsset->GetComponent<SnapChildren>()) snapping->SetEnabled(free);
}

void SpecialFalcon::OnStart() {
    myAnimator = Object().GetComponentInChildren<Animator>();
}

void SpecialFalcon::OnStep() {
    const bool hunting = target == Errand::Attack;
    Vec3 position = Object().LocalPosition();
    // A falcon whose target has vanished flies on as if it had passed it.
    const Vec3 goal = targetTransform ? targetTransform->LocalPosition() : position;
    // The product works for both directions: at x 5 with horSpeed -10 and a goal at 2, -3 * -10 =
    // 30, so the falcon is still approaching. A vanished target gives 0, which sends it back to
    // its initial height.
    const bool approaching = (goal.x - position.x) * horSpeed > 0;
    const float aimHeight = approaching ? goal.y + (hunting ? STRIKE_HEIGHT : DROP_HEIGHT) : initialHeight;

    if (targetTransform && !attacked &&
        std::abs(goal.x - position.x) < (hunting ? STRIKE_DISTANCE : DROP_DISTANCE)) {
        // Set before the action, so that the falcon acts once even if it stays within range for
        // further steps.
        attacked = true;
        hunting ? Strike() : DropGift();
    }

    // Within 0.1 of the wanted height the climb is 0, which keeps the falcon from bobbing around
    // it.
    const float climb =
        std::abs(aimHeight - position.y) > HEIGHT_TOLERANCE ? Sign(aimHeight - position.y) * vertSpeed : 0;
    position += Vec3(horSpeed, hunting ? DIVE_FACTOR * climb : climb, 0) * Clock::STEP;
    // The dive never falls behind a 45 degree line to the prey.
    if (hunting && goal.x > position.x) position.y = std::min(position.y, aimHeight + goal.x - position.x);
    Object().SetLocalPosition(position);

    myAnimator->SetFloat("HorizontalSpeed", std::abs(horSpeed));
    myAnimator->SetFloat("VerticalSpeed", std::abs(vertSpeed));
    // Without the camera, it is taken to have gone past it.
    if (!CameraParentBehavior::Instance) return World::Destroy(&Object());
    // With horSpeed -10 and the falcon 16 to the left of the camera, -16 * -1 = 16 exceeds 15 and
    // it goes. On the way in the product is negative, so it survives its own arrival.
    const float pastCamera = Object().Position().x - CameraParentBehavior::Instance->Object().Position().x;
    if (pastCamera * Sign(horSpeed) > OFF_SCREEN) World::Destroy(&Object());
}

void SpecialFalcon::Strike() {
    LevelSettings::PlaySound(eagleCry, CRY_VOLUME);
    myAnimator->Play("FlyAttack");
    if (owner) owner->PlayBattleSound(AttackId::DodgeStrike, BattleSound::Hit);

    const auto prey = targetTransform->GetComponent<CharController>();
    if (!owner || !prey) return;
    // A prey that can't be attacked takes neither the hit nor the blindness; the archer's cooldown
    // is set instead.
    if (!prey->IsAttackable()) {
        if (const auto archer = owner->GetComponent<SpecialCharacterGarcher>())
            archer->FalconCooldown = COOLDOWN_AFTER_MISS;
        return;
    }
    HitReaction reaction = HitReaction::Hit;
    prey->ReceiveHitProjectile(owner, ProjectileType::Falcon, owner->CurrentWeapon, AttackId::DodgeStrike,
                               UNNUMBERED_HIT, Sign(horSpeed), HitFlags::Projectile | HitFlags::PlayerHosted,
                               reaction);
    owner->ForceSetLastTarget(prey);
    if (owner->PerkAllowed(Perks::Gar_FalconBlindAttack)) {
        prey->AddEffect(CharacterEffect::Blind, true, BLIND_SECONDS, owner, CharacterEffectFlag::Everlasting);
    }
}

void SpecialFalcon::DropGift() {
    // The archer may have jumped up and taken it.
    if (!spawnedAsset) return;
    // The gift changes its parent before it is set free, as a child of the falcon would keep
    // flying along. The push comes last, once the mover is enabled again.
    spawnedAsset->SetParent(LevelSettings::SPT());
    spawnedAsset->SetLocalRotation({});
    SetGiftFree(true);
    if (const auto mover = spawnedAsset->GetComponent<InclinedPhysics>())
        mover->AddImpulseX(DROP_PUSH * Sign(horSpeed));
}

void SpecialFalcon::OnLateFrame() {
    // Just the child is moved to the floored position. The falcon's own position keeps its
    // fractions, so the rounding doesn't add up from step to step. Child 0 has to exist.
    Object().Child(0)->SetPosition(PixelSnap::Floor(Object().Position()));
}
