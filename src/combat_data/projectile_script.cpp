/*
 * Flies a released projectile, steers it after targets if it is guided, and settles what a touch
 * does. While attached it neither flies nor strikes; OnDetach records the starting x and readies
 * the heading. From then on OnStep calls Fly, or SlideToCatcher after a catch. A touch passes
 * through MayHit and TryCatch to HitCharacter and AfterHit, which destroys the projectile or sends
 * it on. Seeking and striking share oldTargets, which SeekNextAfter fills.
 */
#include "combat_data/projectile_script.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/pixel_snap.h"
#include "camera_fx/weapon_trail_renderer_controller.h"
#include "characters/char_controller.h"
#include "characters/char_extension.h"
#include "combat_data/projectile_extender.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace {

// From the camera, along x.
constexpr float SEEK_DISTANCE = 10;
constexpr float VANISH_DISTANCE = 15;
/// Radians per second.
constexpr float TURN_RATE = 8;
/// One that flies too high, or whose target stands inside its turning circle, would go round for ever.
constexpr float LONGEST_CHASE_SECONDS = 6;
constexpr float CATCH_SECONDS = 0.2f;
// Degrees per second: a catch of 0.2 seconds turns it by about 40 degrees.
constexpr float CATCH_SPIN = 200;
constexpr float CAUGHT_MAGIC_SECONDS = 40;
constexpr float STUCK_SCATTER = 0.1f;
constexpr float STUCK_TILT = 10;

// Height and depth don't count, only the distance along x.
float DistanceFromCamera(const GameObject& object) {
    return std::abs(object.Position().x - CameraParentBehavior::Instance->Object().Position().x);
}

Vec3 Jitter(float range) {
    return {Random::Range(-range, range), Random::Range(-range, range), Random::Range(-range, range)};
}

}  // namespace

void ProjectileScript::Describe(TypeInfo<ProjectileScript>& type) {
    type.Fields(MEMBER(ProjectileTypeID), MEMBER(speedX), MEMBER(speedZ), MEMBER(attackID), MEMBER(flags),
                MEMBER(destroyOnCollision), MEMBER(storeTargetsToPreventDoublestrikes), MEMBER(CanHitPlayer),
                MEMBER(Guided), MEMBER(AutoPickTargetOnDetach), MEMBER(AlignToCharacter),
                MEMBER(dontRotateBeforeDetached), MEMBER(distToActivate), MEMBER(trailStep),
                MEMBER(hitPrefab), MEMBER(blockedPrefab), MEMBER(stuckPrefab));
}
REGISTER_COMPONENT(ProjectileScript);

void ProjectileScript::SetOwner(Ref<GameObject> newOwner) {
    owner = newOwner;
    // An owner without a CharController leaves ownerCC null, and OnTriggerEnter then ignores every
    // touch. Deflect comes through here too, so a player who sends back a PlayerHosted projectile
    // has it reported to their own extension.
    ownerCC = owner ? owner->GetComponent<CharController>() : nullptr;
    if (HasFlag(flags, HitFlags::PlayerHosted) && ownerCC && ownerCC->IsPlayer && ownerCC->GetExt()) {
        ownerCC->GetExt()->OnProjectileCreated(*this);
    }
}

void ProjectileScript::OnCreate() {
    myTrailController = Object().GetComponentInChildren<WeaponTrailRendererController>();
    myExt = GetComponent<ProjectileExtender>();
    myCollider = GetComponent<Collider>();
    // Fly switches it on once the projectile is far enough from its release point.
    if (myCollider) myCollider->SetEnabled(false);
    for (GameObject* child : Object().ChildView()) {
        if (child->tag != "Snappable") continue;
        lSnappableChildren.push_back(child);
        // Runs parallel to lSnappableChildren, index for index. A child that disappears is skipped
        // in OnLateFrame, not erased, so the pairs stay matched.
        lSnappableOffsets.push_back(child->LocalPosition());
    }
}

void ProjectileScript::OnStart() {
    if (!CameraParentBehavior::Instance) Log::Error("Can't find main camera");
}

void ProjectileScript::OnDetach() {
    detachPos = Object().Position().x;
    if (Guided) {
        // Guided flight keeps direction in the angle and only magnitude in speedX. A speed of -6
        // becomes 6 at -PI, which Velocity turns back into -6 along x. The sign has to be read
        // before std::abs removes it.
        guidedAngle = speedX > 0 ? 0 : -PI;
        speedX = std::abs(speedX);
    }
    if (myExt) myExt->OnAfterDetachEvent();
    if (AutoPickTargetOnDetach) PickTarget(false);
}

void ProjectileScript::OnStep() {
    if (tweenTimeout > 0) return SlideToCatcher();
    if (!attached) Fly();
    // This check and the extender below also run while the projectile is still held, so an
    // extender must tell the two phases apart itself.
    if (DistanceFromCamera(Object()) > VANISH_DISTANCE) World::Destroy(&Object());
    if (myExt) myExt->OnAfterUpdateEvent();
}

void ProjectileScript::SlideToCatcher() {
    tweenTimeout -= Clock::STEP;
    if (tweenTimeout <= 0 || !tweenTarget) return World::Destroy(&Object());
    // The factor falls from 1 to 0 as the time runs out: with 0.05 of the 0.2 seconds left it is
    // 0.25, three quarters of the way to the catcher. The catcher's position is read afresh each
    // step, so the slide follows a moving one.
    Object().SetPosition(Lerp(tweenTarget->Position(), tweenInitialPos, tweenTimeout / CATCH_SECONDS));
    Object().Rotate({0, 0, CATCH_SPIN * Clock::STEP});
}

void ProjectileScript::Fly() {
    if (Guided && currentTarget) {
        chaseTimer += Clock::STEP;
        // Giving up puts the target into oldTargets, so it isn't chosen again. If nobody else
        // qualifies, SeekNextAfter destroys the projectile.
        if (currentTarget->IsDead() || chaseTimer > LONGEST_CHASE_SECONDS) SeekNextAfter(currentTarget);
    }
    // Tested again because SeekNextAfter may have left no target.
    if (Guided && currentTarget) Steer();
    Object().SetLocalPosition(Object().LocalPosition() + Velocity() * Clock::STEP);

    // Measured along x from the release point. Once on, the collider stays on even if the
    // projectile comes back within distToActivate.
    if (myCollider && std::abs(Object().Position().x - detachPos) >= distToActivate)
        myCollider->SetEnabled(true);
    if (myTrailController) DrawTrail();
}

void ProjectileScript::Steer() {
    const Vec3 toTarget = currentTarget->Object().LocalPosition() - Object().LocalPosition();
    // std::remainder folds the difference into -PI to PI, so the turn takes the shorter way. With
    // the target at 3 and the heading at -3, the raw difference of 6 becomes about -0.28, a small
    // turn across PI instead of almost a full circle.
    const float offCourse = std::remainder(std::atan2(toTarget.z, toTarget.x) - guidedAngle, 2 * PI);
    // Each step turns by the same amount, however small the error, so the heading swings slightly
    // about the true course. The turning circle's radius is speedX / TURN_RATE: 1 unit at a speed
    // of 8.
    guidedAngle = std::remainder(guidedAngle + Sign(offCourse) * TURN_RATE * Clock::STEP, 2 * PI);
}

Vec3 ProjectileScript::Velocity() const {
    // speedZ plays no part in guided flight; depth comes from the heading alone.
    return Guided ? speedX * Vec3(std::cos(guidedAngle), 0, std::sin(guidedAngle)) : Vec3(speedX, 0, speedZ);
}

void ProjectileScript::DrawTrail() {
    const Vec3 position = Object().Position();
    // lastStepPos starts far outside any level, so the first step in flight adds a point at once.
    // After that points are spaced by x alone, and movement purely in depth adds none.
    if (std::abs(position.x - lastStepPos) > trailStep) {
        myTrailController->AddPoint(Clock::STEP, position);
        lastStepPos = position.x;
    }
    myTrailController->AltUpdate(Clock::STEP);
}

void ProjectileScript::OnLateFrame() {
    // Only the children are snapped. Rounding the projectile's own position would feed the error
    // back into its flight. The offsets are local, so they need the object's rotation before they
    // are added to a world position.
    const Vec3 snapped = PixelSnap::Floor(Object().Position());
    for (size_t i = 0; i < lSnappableChildren.size(); ++i) {
        if (lSnappableChildren[i])
            lSnappableChildren[i]->SetPosition(snapped + Object().Rotation() * lSnappableOffsets[i]);
    }
}

bool ProjectileScript::WasHit(Ref<CharController> character) const {
    return Contains(oldTargets, character);
}

bool ProjectileScript::MaySeek(Ref<CharController> character) const {
    if (character == ownerCC || character->IsDead() || character->CantBeAttacked || WasHit(character))
        return false;
    // A projectile without an ownerCC skips the hostility tests and may seek anyone who passes the
    // others.
    if (ownerCC && (!ownerCC->IsHostileTo(*character) || !ownerCC->MayAttack(*character))) return false;
    if (ownerCC && ownerCC->IsPlayer && character->IsPlayer) return false;
    return DistanceFromCamera(character->Object()) <= SEEK_DISTANCE;
}

void ProjectileScript::PickTarget(bool initial) {
    if (!Guided) return;
    const auto isToTheRight = [&](Ref<CharController> other) {
        return other->Object().Position().x > Object().Position().x;
    };
    std::vector<Ref<CharController>> candidates = CharController::All();
    std::erase_if(candidates, [&](Ref<CharController> other) {
        // At the initial choice an owner facing right rules out everyone to the projectile's left,
        // and the reverse. Later choices take either side, and Steer brings the heading round.
        return !MaySeek(other) || (initial && ownerCC && isToTheRight(other) != ownerCC->TurnedRight);
    });
    // Leaves the current target and heading as they were, so a caller that wants the old target
    // dropped must clear it first, as SeekNextAfter and Deflect do.
    if (candidates.empty()) return;
    currentTarget = Random::Pick(candidates);
    chaseTimer = 0;
    if (initial) guidedAngle = isToTheRight(currentTarget) ? 0 : -PI;
}

void ProjectileScript::SeekNextAfter(Ref<CharController> target) {
    // The target is null when an ActiveObject was struck. Nothing is stored then, and the
    // character being chased may be picked again.
    if (target) oldTargets.push_back(target);
    currentTarget = nullptr;
    PickTarget(false);
    // An unguided projectile has nothing to seek and simply flies on through what it struck.
    if (Guided && !currentTarget) World::Destroy(&Object());
}

void ProjectileScript::OnTriggerEnter(Ref<Collider> other) {
    GameObject& touched = other->Object();
    // One that has just been spent or caught may still be reported as touching others in the same step.
    if (attached || !ownerCC || owner == &touched || Object().IsDoomed() || tweenTimeout > 0) return;

    // A hittable object takes precedence over a CharController on the same GameObject; one that
    // isn't hittable falls through to the character branch.
    if (const auto object = touched.GetComponent<ActiveObject>(); object && object->Hittable) {
        HitReaction reaction = HitReaction::Hit;
        if (object->ReceiveHit(ownerCC->ID, ownerCC->CurrentWeapon, attackID, UNNUMBERED_HIT, HitDirection(),
                               reaction)) {
            AfterHit({}, reaction);
        }
    } else if (const auto target = touched.GetComponent<CharController>()) {
        if (!MayHit(target) || TryCatch(target)) return;
        HitCharacter(target);
    }
    Log::Debug("collided with {}", touched.name);
}

bool ProjectileScript::MayHit(Ref<CharController> target) const {
    // A target that a guided projectile gave up chasing counts as hit here as well.
    if (storeTargetsToPreventDoublestrikes && WasHit(target)) return false;
    return ownerCC->IsHostileTo(*target) && ownerCC->MayAttack(*target) && target->IsAttackable() &&
           (CanHitPlayer || !target->IsPlayer);
}

bool ProjectileScript::TryCatch(Ref<CharController> catcher) {
    // Reached only after MayHit, so a projectile that couldn't strike the catcher can't be caught
    // either. Returning true makes OnTriggerEnter skip the hit.
    if (catcher->CharacterClass != CharClass::Archer || !catcher->IsTackleActive()) return false;
    if (HasFlag(flags, HitFlags::Arrow) && catcher->PerkAllowed(Perks::Gar_CatchArrow)) {
        catcher->AddStamina(1);
        Persistence::SteamSetAchievment(SteamAchievments::Archer_CatchArrow);
    } else if (HasFlag(flags, HitFlags::Magic) && catcher->PerkAllowed(Perks::Gar_CatchMagic)) {
        catcher->AddEffect(CharacterEffect::MagicArrows, true, CAUGHT_MAGIC_SECONDS, {},
                           CharacterEffectFlag::Everlasting);
    } else {
        return false;
    }
    // A value above 0 is what switches OnStep to SlideToCatcher and makes OnTriggerEnter ignore
    // further touches.
    tweenTimeout = CATCH_SECONDS;
    tweenInitialPos = Object().Position();
    tweenTarget = &catcher->Object();
    myCollider->SetEnabled(false);
    return true;
}

void ProjectileScript::HitCharacter(Ref<CharController> target) {
    HitReaction reaction = HitReaction::Hit;
    if (!target->ReceiveHitProjectile(ownerCC, *this, ownerCC->CurrentWeapon, attackID, UNNUMBERED_HIT,
                                      HitDirection(), flags, reaction)) {
        // A refused hit brings no sound, mark or destruction. Unless it was deflected, the
        // projectile keeps its course.
        if (reaction == HitReaction::Deflected) Deflect(&target->Object());
        return;
    }
    if (WasBlocked(reaction)) ownerCC->PlayBattleSound(attackID, BattleSound::Block);
    if (reaction == HitReaction::Hit) {
        ownerCC->PlayBattleSound(attackID, BattleSound::Hit);
        ownerCC->ForceSetLastTarget(target);
    }
    AfterHit(target, reaction);
    // Must follow AfterHit, which works from the old owner and flight direction; Deflect replaces
    // the one and reverses the other.
    if (reaction == HitReaction::Deflected) Deflect(&target->Object());
}

void ProjectileScript::AfterHit(Ref<CharController> target, HitReaction reaction) {
    if (!destroyOnCollision) return SeekNextAfter(target);

    // The code below still reads the position and rotation, so it relies on the removal being
    // deferred.
    World::Destroy(&Object());
    // Needs a character with a spine node to hold it, so a struck ActiveObject gets a mark
    // instead.
    if (stuckPrefab && target && !WasBlocked(reaction)) return StickInto(*target);
    const Template& mark = WasBlocked(reaction) ? blockedPrefab : hitPrefab;
    if (mark) World::Instantiate(mark, Object().Position(), Object().Rotation(), LevelSettings::SPT());
}

void ProjectileScript::StickInto(CharController& target) {
    const auto stuck = World::Instantiate(stuckPrefab, target.GetSpineNode());
    stuck->SetLocalPosition(Jitter(STUCK_SCATTER));
    // HitDirection points back to where the shot came from: -1 for one flying towards +x. A target
    // facing that side is struck from the front and gets -90, any other 90.
    stuck->SetLocalEulerAngles({0, target.Faces(HitDirection()) ? -90 : 90, 0});
    stuck->Rotate(Jitter(STUCK_TILT));
}

void ProjectileScript::Deflect(Ref<GameObject> newOwner) {
    // Comes first because PickTarget judges hostility by the new ownerCC.
    SetOwner(newOwner);
    if (Guided) {
        guidedAngle = std::remainder(guidedAngle + PI, 2 * PI);
        // Without this, a failed pick would leave it steering for the old target. With none it
        // flies straight back. oldTargets is kept, so characters already in it aren't sought
        // again.
        currentTarget = nullptr;
        PickTarget(false);
    } else {
        speedX = -speedX;
    }
    const Vec3 angles = Object().LocalEulerAngles();
    Object().SetLocalEulerAngles({-angles.x, angles.y + 180, angles.z});
}
