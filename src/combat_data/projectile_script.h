#pragma once

#include "combat_data/attack_id.h"
#include "combat_data/hit_flags.h"
#include "engine/scene/component.h"

class CharController;
class ProjectileExtender;
class WeaponTrailRendererController;

/// Types by which the heroes' class extensions price their projectiles.
namespace ProjectileType {
inline constexpr int Firefly = 1;
inline constexpr int PoisonSpear = 2;
inline constexpr int SoulOrb = 3;
/// The archer's arrow and the mage's bolt.
inline constexpr int Signature = 100;
inline constexpr int Falcon = 200;
}  // namespace ProjectileType

/// An arrow, bolt or spell in flight. It points along its own -x, and strikes with its owner's moveset.
class ProjectileScript : public Component {
public:
    int ProjectileTypeID = -1;
    /// Along the level's x, signed at release; for guided flight, along the heading.
    float speedX = 0;
    float speedZ = 0;
    int attackID = AttackId::Strike4;
    HitFlags flags = HitFlags::None;
    bool destroyOnCollision = true;
    bool storeTargetsToPreventDoublestrikes = true;
    bool CanHitPlayer = true;
    bool Guided = false;
    bool AutoPickTargetOnDetach = false;
    /// Takes the owner's depth at release.
    bool AlignToCharacter = false;
    bool dontRotateBeforeDetached = false;
    /// It hits nothing until it has flown this far.
    float distToActivate = 1.3f;
    float trailStep = 0.2f;
    Template hitPrefab;
    Template blockedPrefab;
    /// Left in the target's back or chest, instead of `hitPrefab`.
    Template stuckPrefab;

    bool attached = true;
    Ref<GameObject> owner;
    Ref<CharController> ownerCC;
    Ref<CharController> currentTarget;
    /// Radians in the level's x-z plane; 0 is +x.
    float guidedAngle = 0;

    static void Describe(TypeInfo<ProjectileScript>& type);

    void SetOwner(Ref<GameObject> newOwner);
    void OnDetach();
    /// With `initial`, only those ahead of the owner count, and the heading turns to the choice.
    void PickTarget(bool initial);
    /// Sends it back as `newOwner`'s projectile.
    void Deflect(Ref<GameObject> newOwner);
    int GetNumBounces() const { return static_cast<int>(oldTargets.size()); }

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void SlideToCatcher();
    void Fly();
    void Steer();
    void DrawTrail();
    Vec3 Velocity() const;
    float HitDirection() const { return Sign(-Velocity().x); }
    bool WasHit(Ref<CharController> character) const;
    bool MaySeek(Ref<CharController> character) const;
    bool MayHit(Ref<CharController> target) const;
    bool TryCatch(Ref<CharController> catcher);
    void HitCharacter(Ref<CharController> target);
    void AfterHit(Ref<CharController> target, HitReaction reaction);
    void SeekNextAfter(Ref<CharController> target);
    void StickInto(CharController& target);

    float lastStepPos = 9'999'999;
    float detachPos = 0;
    float chaseTimer = 0;
    std::vector<Ref<CharController>> oldTargets;
    /// Above 0 while it slides into the hand of the archer who caught it.
    float tweenTimeout = -100;
    Vec3 tweenInitialPos;
    Ref<GameObject> tweenTarget;
    std::vector<Ref<GameObject>> lSnappableChildren;
    std::vector<Vec3> lSnappableOffsets;
    Ref<WeaponTrailRendererController> myTrailController;
    Ref<Collider> myCollider;
    Ref<ProjectileExtender> myExt;
};
