/*
 * Drives a simple figure that stands, runs, falls or plays set animations. The public calls choose
 * an animator state and set the Running flag or a timer; OnStep turns these into facing, speed and
 * a lower capsule. In Manual mode OnStep only keeps the facing, and with JustAnimation or without
 * InclinedPhysics it does nothing.
 */
#include "core/props/special_cart_victim.h"

#include "characters/inclined_physics.h"
#include "core/qarn_resources.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace {

constexpr std::array<Name, 5> MANUAL_SLOTS{"TestCharacter-AdvanceStrike", "TestCharacter-AdvanceStrikeJump",
                                           "TestCharacter-AdvanceStrikeLongsword", "TestCharacter-AdvBlock1",
                                           "TestCharacter-AdvBlock2"};
constexpr float SECONDS_TO_FALL = 0.3f;
constexpr float HEIGHT_LOST_LYING = 1.2f;
constexpr float SCREAM_VOLUME = 0.3f;

}  // namespace

void Special_CartVictim::Describe(TypeInfo<Special_CartVictim>& type) {
    type.Fields(MEMBER(IdleAnimationOverride), MEMBER(RunAnimationOverride), MEMBER(SpecialToIdle1Override),
                MEMBER(Special1Override), MEMBER(TurnedRight), MEMBER(RunSpeed), MEMBER(Manual),
                MEMBER(ManualOverrides), MEMBER(JustAnimation));
}
REGISTER_COMPONENT(Special_CartVictim);

void Special_CartVictim::OnCreate() {
    physComp = GetComponent<InclinedPhysics>();
    // LieLow works from this stored height, so running it twice would not shrink the capsule
    // twice.
    if (const auto capsule = GetComponent<CapsuleCollider>()) standingHeight = capsule->GetHeight();

    myAnimator = Object().GetComponentInChildren<Animator>();
    const auto replace = [&](Name slot, const Asset<AnimationClip>& clip) {
        // An unset clip leaves the animator's own one in place.
        if (clip) myAnimator->SetOverride(slot, clip);
    };
    replace("TestCharacterIdle", IdleAnimationOverride);
    replace("TestCharacter-Run", RunAnimationOverride);
    replace("CartVictim-point", SpecialToIdle1Override);
    replace("ZuzodiWar-Cast0", Special1Override);
    if (!Manual) return;
    for (size_t i = 0; i < ManualOverrides.size(); ++i) {
        // Only the first five clips have a slot to replace, but each entry gets a state name, so
        // that ManualPlay(2) plays "Manual2".
        if (i < MANUAL_SLOTS.size()) replace(MANUAL_SLOTS[i], ManualOverrides[i]);
        manualStates.emplace_back(fmt::format("Manual{}", i));
    }
}

void Special_CartVictim::Run() {
    // Only the flag is set here; OnStep applies the speed, and only outside Manual mode.
    Running = true;
    myAnimator->Play("Run", 0);
}

// Clearing Running makes the next step of OnStep set the speed to zero, so the figure does not
// slide through a standing animation.
void Special_CartVictim::StandAndPlay(Name state) {
    Running = false;
    myAnimator->Play(state, 0);
}

void Special_CartVictim::Idle() {
    StandAndPlay("Idle");
}

void Special_CartVictim::Fall() {
    StandAndPlay("Fall");
    // The capsule stays upright for 0.3 seconds while the fall plays; OnStep then calls LieLow.
    capsuleTimer = SECONDS_TO_FALL;
}

// The levels that call this pass 0, which moves nothing: the speed is kept for them and not used.
void Special_CartVictim::PlaySpecialToIdle1(float /*speed*/) {
    StandAndPlay("SpecialToIdle1");
}

void Special_CartVictim::PlaySpecial1() {
    StandAndPlay("Special1");
}

void Special_CartVictim::ManualPlay(int state) {
    // The list is filled only in Manual mode, so without it at() throws for any number. Running is
    // left alone.
    myAnimator->Play(manualStates.at(state), 0);
}

void Special_CartVictim::Scream() {
    GetAudioSource()->PlayOneShot(QarnResources::GetRandomMaleScream(), SCREAM_VOLUME);
}

Ref<AudioSource> Special_CartVictim::GetAudioSource() const {
    return GetComponent<AudioSource>();
}

void Special_CartVictim::OnStep() {
    if (JustAnimation || !physComp) return;
    for (const Ref<GameObject>& model : physComp->lSnappableChildren) {
        const Vec3 angles = model->LocalEulerAngles();
        // Only the turn about y is replaced, 0 for right and 180 for left; the other two angles
        // are kept.
        model->SetLocalEulerAngles({angles.x, TurnedRight ? 0 : 180, angles.z});
    }
    if (Manual) return;
    physComp->SetVelocityX(Running ? (TurnedRight ? RunSpeed : -RunSpeed) : 0);
    // A timer at or below zero means that no fall is pending. The step that brings it down to zero
    // calls LieLow, so this happens once for each Fall.
    if (capsuleTimer <= 0) return;
    capsuleTimer -= Clock::STEP;
    if (capsuleTimer <= 0) LieLow();
}

void Special_CartVictim::LieLow() {
    const Ref<CapsuleCollider> capsule = GetComponent<CapsuleCollider>();
    capsule->SetHeight(standingHeight - HEIGHT_LOST_LYING);
    // Lowering the centre by half the lost height keeps the bottom in place. A capsule of height 2
    // centred on the object spans -1 to 1; lying, it is 0.8 high about -0.6 and spans -1 to -0.2.
    capsule->SetCenter({0, -HEIGHT_LOST_LYING / 2, 0});
}
