#pragma once

#include "engine/scene/component.h"

class AnimationClip;
class Animator;
class AudioSource;
class InclinedPhysics;

/// A scripted figure that is no fighter: it stands, runs, points, falls, or plays numbered clips.
class Special_CartVictim : public Component {
public:
    // An empty one leaves the animator's own clip.
    Asset<AnimationClip> IdleAnimationOverride;
    Asset<AnimationClip> RunAnimationOverride;
    Asset<AnimationClip> SpecialToIdle1Override;
    Asset<AnimationClip> Special1Override;
    bool TurnedRight = true;
    float RunSpeed = 4.5f;
    /// Plays ManualOverrides, and never runs.
    bool Manual = false;
    std::vector<Asset<AnimationClip>> ManualOverrides;
    /// Neither turns nor moves.
    bool JustAnimation = false;

    static void Describe(TypeInfo<Special_CartVictim>& type);

    void Run();
    void Idle();
    void Fall();
    /// Points, and returns to idling. The speed is the clip's, as a level asks for it; the figure stands.
    void PlaySpecialToIdle1(float speed);
    void PlaySpecial1();
    void ManualPlay(int state);
    void Scream();
    Ref<AudioSource> GetAudioSource() const;

    void OnCreate() override;
    void OnStep() override;

private:
    void StandAndPlay(Name state);
    void LieLow();

    Ref<Animator> myAnimator;
    Ref<InclinedPhysics> physComp;
    std::vector<Name> manualStates;
    bool Running = false;
    float standingHeight = 0;
    float capsuleTimer = 0;
};
