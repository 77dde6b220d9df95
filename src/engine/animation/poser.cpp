/*
 * Poses a model from a clip at a given time. A new clip is bound first: what the last one moved,
 * showed or hid goes back to rest, then each track is resolved to an object and perhaps a field.
 * After that each call blends the two keys around the time, gives the rig's controls to the
 * skeleton and writes the tracks one by one. Tracks move objects relative to the rest values taken
 * while binding, so the return to rest has to come before those are read.
 */
#include "engine/animation/poser.h"

#include <utility>

#include "engine/scene/component.h"

namespace {

using Property = AnimationClip::Track::Property;

Vec3 ToVec3(const PoseValue& value) {
    return {value[0], value[1], value[2]};
}

template <class V>
bool Blend(const Field& field, Component& owner, const ContentNode& from, const ContentNode& to,
           float blend) {
    V* value = field.As<V>(&owner);
    if (value) *value = Lerp(ReadAs<V>(from), ReadAs<V>(to), blend);
    return value != nullptr;
}

}  // namespace

void Poser::Apply(GameObject& model, const AnimationClip& clip, float seconds, bool mirrored) {
    if (bound != &clip) Bind(model, clip);
    const AnimationClip::Moment moment = clip.MomentAt(seconds);
    if (clip.rig && skeleton) {
        controls = clip.keys[moment.from].controls;
        const std::vector<PoseValue>& next = clip.keys[moment.to].controls;
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t n = 0; n < controls[i].size(); ++n) {
                // All eight numbers blend, the hold weight too: a quarter of the way from 0 to 1,
                // a hand holds by 0.25.
                controls[i][n] = Lerp(controls[i][n], next[i][n], moment.blend);
            }
        }
        skeleton->Apply(controls, mirrored);
    }
    // By index: activating an object runs hooks, which may start another clip.
    for (size_t i = 0; i < targets.size() && bound == &clip; ++i) {
        if (targets[i].object) Write(targets[i], moment);
    }
}

void Poser::Bind(GameObject& model, const AnimationClip& clip) {
    for (const Target& target : targets) {
        if (!target.object) continue;
        // An offset of 0 and a scale of 1 leave the rest pose unchanged. Fields are not put back.
        Move(target, Vec3(target.track->property == Property::Scale ? 1.f : 0.f));
        if (target.track->property == Property::Active) target.object->SetActive(target.restActive);
    }
    targets.clear();
    // Set before anything below can throw, so the next call with this clip does not bind again but
    // plays the targets found so far.
    bound = &clip;
    // A skeleton of the same rig is kept: a new one would take the bones as they are now posed for
    // their rest.
    if (clip.rig && (!skeleton || &skeleton->GetRig() != clip.rig)) {
        // Dropped first, so that a failed construction leaves none rather than one for another
        // rig, whose controls would not match.
        skeleton.reset();
        skeleton = std::make_unique<Skeleton>(*clip.rig, model);
    }
    for (const AnimationClip::Track& track : clip.tracks) targets.push_back(Find(model, clip, track));
}

Poser::Target Poser::Find(GameObject& model, const AnimationClip& clip, const AnimationClip::Track& track) {
    const auto missing = [&](const std::string& what) {
        return ContentError(model.source, "clip " + clip.path + ": " + model.Path() + " has no " + what);
    };
    Target target;
    target.track = &track;
    target.object = track.object == "self" ? &model : model.FindDescendant(track.object);
    if (!target.object) throw missing("object '" + track.object + "'");
    target.restPosition = target.object->LocalPosition();
    target.restRotation = target.object->LocalRotation();
    target.restScale = target.object->LocalScale();
    target.restActive = target.object->ActiveSelf();
    if (track.property != Property::Field) return target;

    const std::span<Component* const> components = target.object->Components();
    const auto component = std::ranges::find(components, track.component,
                                             [](const Component* each) { return each->Type().name; });
    if (component != components.end()) {
        target.component = *component;
        target.field = target.component->Type().Description().FindField(track.field);
    }
    if (!target.component || (!target.field && track.field != "enabled")) {
        throw missing("field " + track.object + "." + track.component + "." + track.field);
    }
    return target;
}

// Values are relative to rest: a height of 2 with 0.5 becomes 2.5, a scale of 2 with 1.5 becomes
// 3.
void Poser::Move(const Target& target, const Vec3& value) {
    const Property property = target.track->property;
    if (property == Property::Rotation) target.object->SetLocalRotation(Euler(value) * target.restRotation);
    if (property == Property::Position) target.object->SetLocalPosition(target.restPosition + value);
    if (property == Property::Scale) target.object->SetLocalScale(target.restScale * value);
}

void Poser::Write(Target& target, const AnimationClip::Moment& moment) {
    const AnimationClip::Track::Value& from = target.track->values[moment.from];
    const AnimationClip::Track::Value& to = target.track->values[moment.to];
    const Property property = target.track->property;
    if (property != Property::Field && property != Property::Active) {
        return Move(target, Lerp(ToVec3(from.numbers), ToVec3(to.numbers), moment.blend));
    }
    if (!from.node || (property == Property::Field && !target.component)) return;

    const auto blends = [&]<class... V>(V...) {
        // When the next key does not set this property, the current value holds until that key.
        const ContentNode& next = to.node ? *to.node : *from.node;
        return (Blend<V>(*target.field, *target.component, *from.node, next, moment.blend) || ...);
    };
    if (target.field && blends(float(), Vec2(), Vec3(), Vec4(), Color())) return;
    // Recorded before the write, because activation hooks can bind another clip and clear the list
    // that `target` refers into.
    if (std::exchange(target.written, from.node) == from.node) return;
    if (target.field) {
        target.field->value->read(*from.node, target.field->address(target.component.Get()));
    } else if (property == Property::Field) {
        target.component->SetEnabled(ReadAs<bool>(*from.node));
    } else {
        target.object->SetActive(ReadAs<bool>(*from.node));
    }
}
