/*
 * Carries out throws, finishers on fallen characters and the rogue's weapon throw. A throw begins
 * in TryToThrow or InputThrow, which tween the victim to throwHandle and call Grab to pair the two
 * statuses and remember the victim in throwee. ThrowEvent then launches the victim, unless
 * BreakInterruptedThrow finds the pairing broken first and drops it. FinisherEvent sweeps for
 * fallen targets and deals damage through FinisherEventInternal, which FinisherEventExternal also
 * uses for a target it is given. WeaponThrowEvent hides the weapon in hand and spawns a copy;
 * WeaponReceieveEvent shows the weapon again.
 */
#include "camera_fx/special_throwable_weapon.h"
#include "characters/attack_sweep.h"
#include "characters/char_controller.h"
#include "characters/framerater.h"
#include "characters/inclined_physics.h"
#include "characters/weapon_damage.h"
#include "combat_data/special_boomarang_script.h"
#include "core/level_settings.h"
#include "core/objects/objects_list.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/animation/animator.h"

namespace {

constexpr float GRAB_REACH = 0.6f;
/// This close, an archer grabs without having to stagger the victim first.
constexpr float ARCHER_GRAB_REACH = 0.4f;
constexpr float STAGGER_SECONDS = 0.3f;
constexpr float GRAB_SECONDS = 0.2f;
constexpr float THROW_DOWNWARD_FORCE = 1.5f;
constexpr float THROW_PUSH = 9.5f;

struct ThrowStyle {
    /// Negative throws behind the back.
    float distance;
    // Scales the first argument of Launch: with a throwForce of 1, an archer's 2 gives -2 * 1 *
    // 1.5 = -3.
    float slam;
};

constexpr ThrowStyle ThrowOf(CharClass charClass) {
    switch (charClass) {
        case CharClass::Rogue: return {-1, 1};
        case CharClass::Archer: return {-0.8f, 2};
        default: return {1, 1};
    }
}

constexpr Vec3 FINISHER_OFFSET{1, -0.8f, 0};
constexpr Vec3 FINISHER_SIZE{0.7f, 0.3f, 0.4f};
constexpr float MAGIC_FINISHER_FACTOR = 2.5f;

// One of the two must be a player, so other fighters never grab each other through TryToThrow.
// CantBeAttackedByPlayer counts only when the thrower is a player.
bool MayGrab(const CharController& thrower, const CharController& victim) {
    return (thrower.IsPlayer || victim.IsPlayer) && victim.IsAttackable() && !victim.Unthrowable &&
           !victim.Invulnerable && !victim.IsDead() && !victim.enraged &&
           !(thrower.IsPlayer && victim.CantBeAttackedByPlayer);
}

void TurnToward(CharController& character, const CharController& other) {
    character.TurnedRight = character.Object().LocalPosition().x < other.Object().LocalPosition().x;
}

}  // namespace

bool CharController::TryToThrow(bool onrun) {
    Ref<CharController> victim;
    // Shrinks to the nearest gap found so far: gaps of 0.5, 0.3 and 0.4 leave 0.3. A gap of
    // exactly 0.6 is already out of reach.
    float distance = GRAB_REACH;
    for (const Ref<CharController>& other : overlappedCharacters) {
        if (!other || !MayGrab(*this, *other)) continue;
        const float gap = std::abs(Object().Position().x - other->Object().Position().x);
        if (gap >= distance) continue;
        victim = other;
        distance = gap;
    }
    if (!victim) return false;

    const bool staggered =
        victim->timeSinceGotHit < STAGGER_SECONDS || victim->CurrentAnimationHash == AnimationHash_HurtLong;
    // Only the nearest victim is tested. Without `onrun`, an unstaggered victim 0.35 away is
    // grabbed by an archer but not by a rogue.
    if (!onrun && !staggered && !(CharacterClass == CharClass::Archer && distance < ARCHER_GRAB_REACH))
        return false;

    victim->physComp->AttachWithTween(throwHandle, GRAB_SECONDS);
    Grab(victim);
    // Classes that throw behind the back have the victim turned to face them.
    if (ThrowOf(CharacterClass).distance < 0) TurnToward(*victim, *this);
    return true;
}

// Grabs the first player in All() that stands in front and inside the box, which need not be the
// nearest.
void CharController::InputThrow(float distanceX, float distanceY, float distanceZ, bool forceFaceThrower,
                                const Vec3& endAttachOffset, const Vec3& startAttachOffset,
                                float attachTransitionTime, float attachTimeOffset, float throwForceIn) {
    if (IsPlayer || status != CharStatus::None) return;

    for (const Ref<CharController>& victim : All()) {
        if (!victim->IsPlayer || !victim->IsAttackable()) continue;
        const Vec3 gap = victim->Object().LocalPosition() - Object().LocalPosition();
        // The product is positive only in front: with Facing() at -1, a gap of -0.5 gives 0.5. A
        // victim at the same x is passed over, and the three limits are exclusive.
        if (gap.x * Facing() <= 0 ||
            !glm::all(glm::lessThan(glm::abs(gap), Vec3(distanceX, distanceY, distanceZ))))
            continue;

        victim->physComp->AttachWithTween(throwHandle, attachTransitionTime, startAttachOffset,
                                          endAttachOffset, attachTimeOffset);
        Grab(victim);
        // Kept until ThrowEvent, where it scales both the slam and the push.
        throwForce = throwForceIn;
        if (victim->enraged) victim->DisableRage();
        // One for each hand.
        victim->myFramerater->EventDestroyProjectile(-1);
        victim->myFramerater->EventDestroyProjectile(-1);
        if (forceFaceThrower) TurnToward(*victim, *this);
        return;
    }
}

// Both statuses and throwee belong together: BreakInterruptedThrow drops the victim once either
// status has changed.
void CharController::Grab(Ref<CharController> victim) {
    SetStatus(CharStatus::Throwing);
    myAnimator->Play(AnimationHash_Throw, 0);
    victim->SetStatus(CharStatus::BeingThrowed);
    victim->myAnimator->Play(AnimationHash_FlyFwdUp, 0);
    throwee = victim;
}

void CharController::ThrowStateEvent(int evt) {
    if (throwee) throwee->thrownState = evt;
}

void CharController::ThrowEvent() {
    // An event from a throw that was already broken off must not launch anyone.
    if (status != CharStatus::Throwing) return;
    SetStatus(CharStatus::None);
    // Emptying throwee ends the hold, so BreakInterruptedThrow cannot drop a victim that has just
    // been launched.
    const Ref<CharController> victim = std::exchange(throwee, nullptr);
    if (!victim) return;

    const ThrowStyle style = ThrowOf(CharacterClass);
    victim->physComp->DetachTween();
    victim->DiscardStatuses();
    victim->Launch(-style.slam * throwForce * THROW_DOWNWARD_FORCE, style.distance * Facing(),
                   !victim->Faces(overrideSpeedX));
    // A negative style distance turns the push around: for an archer with throwForce 1 and
    // Facing() 1 it is 1 * -0.8 * 9.5 = -7.6.
    victim->physComp->AddImpulseX(throwForce * style.distance * THROW_PUSH * Facing());
    victim->thrownState = 0;
    victim->chargedThrow = true;
    victim->thrower = this;
    victim->IncAttackGID();
    if (IsPlayer) Persistence::SteamIncreaseStat(SteamStats::Throws, 1);
}

void CharController::BreakInterruptedThrow() {
    // Its clip was cut off before the release.
    if (status == CharStatus::Throwing && (IsIdle() || IsWalking() || IsRunning()))
        SetStatus(CharStatus::None);
    // Runs after the reset above, so a thrower just put back to None lets go in the same call.
    if (throwee && (status != CharStatus::Throwing || throwee->status != CharStatus::BeingThrowed))
        DropVictim();
}

void CharController::DropVictim() {
    const Ref<CharController> victim = std::exchange(throwee, nullptr);
    if (!victim) return;
    victim->physComp->DetachTween();
    victim->thrownState = 0;
    // A victim that has meanwhile taken another status keeps it; one still held is launched with
    // zero force.
    if (victim->status == CharStatus::BeingThrowed) victim->Launch(0, 0, true);
}

void CharController::InputFinisher() {
    if (DovirezizPossessing || !CanActOnGround()) return;
    // The state checks below need the animation hash to be current.
    UpdateAnimationHash();
    if (IsIdle() || IsWalking() || IsRunning()) myAnimator->Play(AnimationHash_Finisher);
}

void CharController::FinisherEvent() {
    bool hitSomething = false;
    for (const CastHit& hit : AttackSweep::Cast(*this, FINISHER_OFFSET, FINISHER_SIZE)) {
        const auto target = hit.collider->GetComponent<CharController>();
        if (!target || target == this || target->status != CharStatus::Down || !MayAttack(*target)) continue;
        // With a player on either side factions do not matter; two other fighters must differ in
        // faction.
        if (IsPlayer || target->IsPlayer || Faction != target->Faction)
            FinisherEventInternal(hitSomething, target, -1);
    }
    PlayBattleSound(AttackId::JumpStrike, hitSomething ? BattleSound::Hit : BattleSound::Air);
}

void CharController::FinisherEventInternal(bool& hitSomething, Ref<CharController> targCC, int dmgOverride) {
    // Set before the checks, so a body that takes no damage still gives the hit sound.
    hitSomething = true;
    if (targCC->Invulnerable || targCC->IsDead() || targCC->enraged) return;

    // An override of 0 or more replaces the weapon's value, so 0 is a real amount and not a
    // request for the default.
    int damage = dmgOverride >= 0 ? dmgOverride : WeaponValue(WeaponAttribute::FinisherDmg);
    damage = WeaponDamage::ThroughProtection(*this, damage, targCC->GetCurrentHealthType(), false);
    // Applied after protection, and only to weapon damage: 15 becomes 37.5 and is rounded down to
    // 37.
    if (dmgOverride < 0 && PerkAllowed(Perks::Mag_MagicFinisher))
        damage = FloorToInt(MAGIC_FINISHER_FACTOR * damage);

    if (!targCC->IsPlayer) ForceSetLastTarget(targCC);
    // One blow cannot reach past the current life unit: with 30 left in it, 37 deals 30.
    targCC->DoDmg(std::min(damage, targCC->RestOfLifeUnit()));
    targCC->IncreaseHurtID();
    targCC->ForcePlayAnimation(AnimationHash_Down);
    // Dead targets were turned away above, so a death seen here comes from this blow.
    if (targCC->IsDead()) CreditKill(*targCC);

    const auto effect = targCC->hitPrefabOverride
                            ? targCC->hitPrefabOverride.Get()
                            : QarnResources::GetParticleSystem(LibParticlesystem::BloodParticleSystem);
    World::Instantiate(effect, targCC->Object().Position() - Axis::Up, LookRotation(Axis::Up, Axis::Forward));
}

// The caller chooses the target: the sweep, the Down and faction checks and the battle sound are
// all skipped.
void CharController::FinisherEventExternal(Ref<CharController> targCC) {
    bool hitSomething = false;
    FinisherEventInternal(hitSomething, targCC, -1);
}

void CharController::WeaponThrowEvent() {
    if (CharacterClass != CharClass::Rogue || !GeneratedWeapon) return;
    HideWpnEvent();
    // The weapon's first child must carry an ObjectsList, whose first entry is the object to
    // throw. Without one the stamina is not spent.
    const auto copies =
        GeneratedWeapon->ChildCount() > 0 ? GeneratedWeapon->Child(0)->GetComponent<ObjectsList>() : nullptr;
    if (!copies || copies->objectsList.empty()) return;

    const Ref<GameObject> root = LevelSettings::SPT();
    const auto thrown =
        World::Instantiate(copies->objectsList.front(), GeneratedWeapon->Position(), root->Rotation(), root);
    IncAttackGID();
    if (const auto boomerang = thrown->GetComponent<Special_BoomarangScript>()) {
        boomerang->SetOwner(
            this, GeneratedWeapon->GetComponentInChildren<Special_ThrowableWeapon>(Search::IncludeInactive));
    }
    CurrentStamina = 0;
}

void CharController::WeaponReceieveEvent() {
    ShowWpnEvent();
    // The catch is played only while the superstrike is still the current animation; otherwise the
    // weapon just reappears.
    if (CurrentAnimationHash == AnimationHash_Superstrike) myAnimator->Play("Special_RogueCatchWeapon");
}
