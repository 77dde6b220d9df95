#pragma once

#include "engine/animation/animation_clip.h"
#include "levels/story_script.h"

/// Morning. The camera travels along the wreckage to the heroes, who get up and limp home.
class LS_Level2_2_Script : public StoryScript {
public:
    /// Where the camera starts, in the world.
    Vec2 tweenFrom;
    Asset<AnimationClip> playerOverrideClipWalk;
    Asset<AnimationClip> playerOverrideClipIdle;

    static void Describe(TypeInfo<LS_Level2_2_Script>& type);

    void Event0();
    void Event1();
    void Event2();
    void Event100();
    void Event101();

    void OnStart() override;
    void OnStep() override;
};
