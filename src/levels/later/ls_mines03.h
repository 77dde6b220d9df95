#pragma once

#include "core/scene_facts.h"
#include "engine/animation/animation_clip.h"
#include "levels/later/lift_ride.h"
#include "levels/story_script.h"

class AIController;
class AudioSource;
class CameraParentBehavior;
class Collider;

/// The mage's hall at the bottom of the mines. He calls down a crystal golem, shields himself and meditates;
/// no blow gets through the shield, but the golem's lightning does, if the heroes stand so that it strikes
/// him instead of them.
class LS_Mines03 : public StoryScript, public SceneFacts {
public:
    /// The guard before the bridge, dormant until the heroes come near.
    Ref<AIController> strongManBeforeBridge;
    Ref<AIController> bossVererud;
    /// Inactive until he calls it down.
    Ref<AIController> bossGolem;
    /// Keeps the heroes back while he speaks.
    Ref<Collider> finalCollision;
    Asset<AnimationClip> meditateFriendlyClip;
    Template shieldFX;
    Template lightningFX;
    Asset<AudioClip> bossIntro;
    Asset<AudioClip> bossMusic;
    /// The ore lift, a way out that ends the level without the ore.
    Ref<GameObject> Lift;
    float moveTotalTime = 4;
    bool AttachPlayerToMover = false;
    Ref<AudioSource> elevatorAudioSource;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    bool Holds(std::string_view name) const override;

    static void Describe(TypeInfo<LS_Mines03>& type);

    void OnStep() override;

    void Event000();
    void OnFirstEnemyDie();
    void Event010();
    void Event1();
    void Event2();
    void EventLast();
    void Event3();
    void Event4();
    void Event5();
    void OnBossHit();
    void EventFinish();
    void Event666();
    void OnFinishVolEnter();
    void OnFinishVolLeft();
    void OnLiftTrigger();

private:
    void TakeTheMage();
    void RaiseShield();

    Ref<CameraParentBehavior> myCamera;
    Ref<CharController> bossVererudCC;
    Ref<GameObject> createdShield;
    std::vector<Ref<GameObject>> playerTransforms;
    /// Players standing at the lift.
    int entered = 0;
    LiftRide ride;
};
