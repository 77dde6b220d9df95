#pragma once

#include <span>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

class GameObject;

/// The objects below a model that a rig names. Their local poses at the time of binding are the rest pose,
/// in which limbs hang along -y.
class Skeleton {
public:
    /// Throws a ContentError when a bone is missing.
    Skeleton(const Rig& rig, GameObject& model);

    const Rig& GetRig() const { return *rig; }
    /// One value for each control. Mirrored, every bone moves to the other side: the right arm is on the
    /// left.
    void Apply(std::span<const PoseValue> controls, bool mirrored);

private:
    struct Bone {
        Ref<GameObject> object;
        /// Null for the body and its children.
        const Bone* parent = nullptr;
        Vec3 restPosition;
        Quat restRotation;

        Vec3 localPosition;
        Quat localRotation;
        bool aimed = false;
        // In the body's axes.
        Vec3 position;
        Quat rotation;
    };

    void SetTurns(const Rig::Control& control, const PoseValue& value);
    void PlaceBones();
    void SinkToGround(std::span<const PoseValue> controls);
    Vec3 FootTarget(const Rig::Control& leg, const PoseValue& value) const;
    float Side(const Rig::Control& limb) const;
    void Reach(const Rig::Control& limb, const PoseValue& value);
    static void Aim(Bone& bone, const Quat& rotation);

    const Rig* rig;
    std::vector<Bone> bones;
    /// Without the body.
    std::vector<Bone*> parentsFirst;
};
