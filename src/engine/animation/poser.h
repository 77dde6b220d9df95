#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"

class Component;
struct Field;

/// Puts an object and those below it into the pose of a clip at any time. It fires no events.
class Poser {
public:
    /// Objects that the previous clip moved, showed or hid return to rest. Throws a ContentError, once for
    /// each clip, when the clip names an object or field that the model lacks.
    void Apply(GameObject& model, const AnimationClip& clip, float seconds, bool mirrored = false);

private:
    struct Target {
        const AnimationClip::Track* track = nullptr;
        Ref<GameObject> object;
        Ref<Component> component;
        const Field* field = nullptr;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        bool restActive = true;
        /// The value of a field that does not blend is only written when it changes.
        const ContentNode* written = nullptr;
    };

    void Bind(GameObject& model, const AnimationClip& clip);
    static Target Find(GameObject& model, const AnimationClip& clip, const AnimationClip::Track& track);
    static void Move(const Target& target, const Vec3& value);
    static void Write(Target& target, const AnimationClip::Moment& moment);

    const AnimationClip* bound = nullptr;
    std::unique_ptr<Skeleton> skeleton;
    std::vector<Target> targets;
    std::vector<PoseValue> controls;
};
