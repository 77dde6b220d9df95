#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

class ActiveObject;
class CharController;

/// A character who looks up from its work and faces player 1 while they talk.
class WorkingVillager : public Component {
public:
    /// Inactive for as long as the talk lasts.
    Ref<ActiveObject> talkPoint;
    /// Replaces a noisy idle during anybody's talk. Without one the work goes on.
    Asset<AnimationClip> restingClip;

    static void Describe(TypeInfo<WorkingVillager>& type);

    void OnCreate() override;
    void OnStep() override;

private:
    void FacePlayer();

    Ref<CharController> character;
    bool worksFacingRight = false;
    bool interrupted = false;
};
