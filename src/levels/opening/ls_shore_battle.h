#pragma once

#include "engine/animation/animation_clip.h"
#include "levels/story_script.h"

class BreakableObject;
class Waypoint;

/// The landing at the shore wall. The invaders' general blasts the gate open once his men have fallen, and
/// behind it the wounded fisherman has a tale and a coat to give.
class LS_ShoreBattle : public StoryScript {
public:
    Ref<CharController> fisherCC;
    Asset<AnimationClip> fisherCalmAnim;
    /// Hides what lies behind the wall.
    Ref<GameObject> blackCurtain;
    Ref<BreakableObject> door;
    /// At the wall; held until the blast.
    Ref<Waypoint> wp4;
    /// Inactive, with its puppet on and its brain off.
    Ref<ScriptController> generalBoss;

    static void Describe(TypeInfo<LS_ShoreBattle>& type);

    void Event000();
    void WP4Event();
    void Event100();
    void Event101();
    void EndEvent();
    void Event0();
    void DlgEvent0();
    void DlgEvent1();
    void DlgEvent2();
    void Event5();

    void OnStep() override;

private:
    bool wallFightGoingOn = false;
};
