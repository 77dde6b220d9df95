/*
 * Poses bones from control values in the body's axes, then writes local positions and rotations to
 * the objects. Each call starts from rest, applies turns, places bones from parents to children,
 * lowers the pelvis where a standing leg would be too short, and last bends each limb to its
 * target, which needs the final places of shoulders and hips. Mirroring is left to the final
 * write, so all the steps before it work on one unmirrored pose.
 */
#include "engine/animation/skeleton.h"

#include "engine/scene/game_object.h"

namespace {

using Kind = Rig::Control::Kind;

/// A foot lower than this is meant to stand.
constexpr float PLANTED_HEIGHT = 0.045f;
/// A limb never quite straightens, so that the way it bends stays defined.
constexpr float FULL_STRETCH = 0.995f;
/// How far elbows and knees point outward, against 1 for their natural direction.
constexpr float ELBOW_FLARE = 0.45f;
constexpr float KNEE_FLARE = 0.12f;

int Depth(const GameObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

/// Turns a bone that hangs along -y to point along `direction`, with its x axis on the hinge.
Quat Hanging(const Vec3& direction, const Vec3& hinge) {
    // The hinge has to be a unit vector at right angles to `direction`, or the matrix is no
    // rotation. Straight down with the hinge on +x gives no turn at all.
    const Vec3 up = -Normalized(direction);
    return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
}

}  // namespace

Skeleton::Skeleton(const Rig& rig, GameObject& model) : rig(&rig), bones(rig.bones.size()) {
    for (size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        bone.object = model.FindDescendant(rig.bones[i]);
        if (!bone.object)
            throw ContentError(model.source, model.Path() + " has no bone '" + rig.bones[i] + "'");
        bone.restPosition = bone.object->LocalPosition();
        bone.restRotation = bone.object->LocalRotation();
        if (i > 0) parentsFirst.push_back(&bone);
    }
    std::ranges::stable_sort(parentsFirst, {}, [](const Bone* bone) { return Depth(*bone->object); });
    for (Bone* bone : parentsFirst) {
        for (const Bone* other : parentsFirst) {
            // Only a direct parent counts. The body is not in this list, so its children find none
            // and stay in its axes.
            if (other->object == bone->object->Parent()) bone->parent = other;
        }
    }
}

void Skeleton::Apply(std::span<const PoseValue> controls, bool mirrored) {
    for (Bone& bone : bones) {
        bone.localPosition = bone.restPosition;
        bone.localRotation = bone.restRotation;
        bone.aimed = false;
    }
    for (size_t i = 0; i < controls.size(); ++i) SetTurns(rig->controls[i], controls[i]);
    PlaceBones();
    SinkToGround(controls);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (rig->controls[i].IsLimb()) Reach(rig->controls[i], controls[i]);
    }

    const float side = mirrored ? -1 : 1;
    for (const Bone& bone : bones) {
        if (!bone.object) continue;
        const Quat& turn = bone.localRotation;
        bone.object->SetLocalPosition(bone.localPosition * Vec3(side, 1, 1));
        // Reflection in the plane x = 0 keeps turns about x and reverses those about y and z.
        bone.object->SetLocalRotation(Quat(turn.w, turn.x, turn.y * side, turn.z * side));
    }
}

void Skeleton::SetTurns(const Rig::Control& control, const PoseValue& value) {
    for (const Rig::Control::Share& share : control.bones) {
        Bone& bone = bones[share.bone];
        const Vec3 angles = Vec3(value[0], value[1], value[2]) * share.weight;
        if (control.kind == Kind::Shift) {
            bone.localPosition += Vec3(value[2], value[1], value[0]);
        } else if (control.kind == Kind::Turn) {
            bone.localRotation = Euler(angles) * bone.localRotation;
        } else if (control.kind == Kind::Aim) {
            // The twist comes first, so that a lean is always toward the opponent.
            bone.rotation = Euler(angles.x, 0, angles.z) * Euler(0, angles.y + rig->turn * share.weight, 0);
            // `rotation` is already in the body's axes; the flag keeps PlaceBones from replacing
            // it with one built on the parent's.
            bone.aimed = true;
        }
    }
}

void Skeleton::PlaceBones() {
    for (Bone* bone : parentsFirst) {
        const Quat parentRotation = bone->parent ? bone->parent->rotation : Quat();
        bone->position =
            (bone->parent ? bone->parent->position : Vec3()) + parentRotation * bone->localPosition;
        // Running this twice gives the same turns, since an aimed bone keeps its rotation and gets
        // a local one that cancels its parent's.
        Aim(*bone, bone->aimed ? bone->rotation : parentRotation * bone->localRotation);
    }
}

void Skeleton::SinkToGround(std::span<const PoseValue> controls) {
    if (rig->controls.empty() || rig->controls.front().kind != Kind::Shift) return;
    float sink = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Rig::Control& leg = rig->controls[i];
        if (leg.kind != Kind::Leg || controls[i][LimbValue::Up] > PLANTED_HEIGHT) continue;
        const float reach =
            (Length(bones[leg.bones[1].bone].restPosition) + Length(bones[leg.bones[2].bone].restPosition)) *
            FULL_STRETCH;
        const Vec3 span = bones[leg.bones[0].bone].position - FootTarget(leg, controls[i]);
        // A leg of 0.9 reaches 0.8955. With the foot 0.4 ahead, the hip may be 0.801 above it; at
        // 0.85 the pelvis sinks by about 0.049. The leg that needs most decides.
        sink = std::max(sink,
                        span.y - std::sqrt(std::max(0.f, reach * reach - span.x * span.x - span.z * span.z)));
    }
    if (sink <= 0) return;
    bones[rig->controls.front().bones.front().bone].localPosition.y -= sink;
    PlaceBones();
}

float Skeleton::Side(const Rig::Control& limb) const {
    return Sign(bones[limb.bones[0].bone].restPosition.x);
}

Vec3 Skeleton::FootTarget(const Rig::Control& leg, const PoseValue& value) const {
    // The higher of toe and raised foot counts, not their sum: a toe of 0.12 tipped by -30 lifts
    // the joint by 0.06, so an `Up` of 0.02 changes nothing.
    const float onToe = rig->toe * std::sin(Clamp(-value[LimbValue::Tilt], 0, 90) * DEG_TO_RAD);
    return {bones[leg.bones[0].bone].restPosition.x + value[LimbValue::Out] * Side(leg),
            rig->ground + std::max(value[LimbValue::Up], onToe), value[LimbValue::Ahead]};
}

void Skeleton::Reach(const Rig::Control& limb, const PoseValue& value) {
    using namespace LimbValue;
    Bone& upper = bones[limb.bones[0].bone];
    Bone& lower = bones[limb.bones[1].bone];
    Bone& end = bones[limb.bones[2].bone];
    const bool arm = limb.kind == Kind::Arm;
    const float side = Side(limb);

    // A hand is placed from the shoulder, a foot from the ground, so a foot stays put when the
    // pelvis moves.
    Vec3 span =
        arm ? Vec3(value[Out] * side, value[Up], value[Ahead]) : FootTarget(limb, value) - upper.position;
    Quat endRotation = Euler(-value[Tilt], value[Swing] * side, value[Roll] * side);
    if (limb.holds && value[HoldWeight] > 0) {
        const Bone& held = bones[*limb.holds];
        // `HoldAt` is not weighted, as blending keys already scales it: halfway from free to `hold
        // 0.3` it is 0.15 with a weight of 0.5.
        span += (held.position - upper.position) * value[HoldWeight] +
                held.rotation * Axis::Forward * value[HoldAt];
        endRotation = Slerp(endRotation, held.rotation, value[HoldWeight]);
    }

    const float upperLength = Length(lower.restPosition);
    const float lowerLength = Length(end.restPosition);
    // Two bones of 0.3 and 0.25 cannot bring their ends closer than 0.05; the margin keeps the
    // triangle open and `distance` above zero.
    const float shortest = std::abs(upperLength - lowerLength) + 0.05f;
    const float distance = Clamp(Length(span), shortest, (upperLength + lowerLength) * FULL_STRETCH);
    const Vec3 direction = span == Vec3() ? -Axis::Up : Normalized(span);

    // Hanging down, an elbow points back and a knee forward; both swing round with the limb.
    const float bendSense = arm ? -1 : 1;
    // The small downward part matters when a limb points along x: cross product and flare then
    // give nothing across the limb, and the bend would be undefined.
    const Vec3 pole = glm::cross(direction, Axis::Right) * bendSense +
                      Axis::Right * side * (arm ? ELBOW_FLARE : KNEE_FLARE) - Axis::Up * 0.01f;
    const Vec3 bend = Normalized(pole - direction * glm::dot(pole, direction));
    const Vec3 hinge = glm::cross(bend, direction) * bendSense;
    // By the law of cosines: two bones of 0.5 at a distance of 0.8 give 0.4 along the line, and
    // the joint lies 0.3 off it.
    const float along =
        (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    const Vec3 joint =
        direction * along + bend * std::sqrt(std::max(0.f, upperLength * upperLength - along * along));

    // From upper to end, since each local rotation is derived from the parent's new one.
    Aim(upper, Hanging(joint, hinge));
    Aim(lower, Hanging(direction * distance - joint, hinge));
    Aim(end, endRotation);
    end.position = upper.position + direction * distance;
}

void Skeleton::Aim(Bone& bone, const Quat& rotation) {
    bone.rotation = rotation;
    bone.localRotation = bone.parent ? glm::conjugate(bone.parent->rotation) * rotation : rotation;
}
