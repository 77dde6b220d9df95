/*
 * Finds where a time falls among a clip's keys, looks up curves and events by name, and registers
 * a check that goes through the clips of each listed file. CurveAt builds on MomentAt, which needs
 * at least one key.
 */
#include "engine/animation/animation_clip.h"

#include "engine/base/math.h"
#include "engine/resources/content_check.h"

std::vector<std::string> AnimationClip::ListFile(const std::string& file) {
    std::vector<std::string> paths;
    for (const ContentNode& clip : Content::Load("clips", file)["clips"].Entries()) {
        paths.push_back(file + "/" + clip.Key());
    }
    return paths;
}

AnimationClip::Moment AnimationClip::MomentAt(float seconds) const {
    // Added to choose the key and taken off again for the blend, so a time just short of a key
    // already counts as that key.
    seconds += CLIP_TIME_TOLERANCE;
    if (loop) seconds = Repeat(seconds, length);
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].start <= seconds) ++index;
    const bool last = index + 1 == keys.size();
    if (last && !loop) return {index, index, 0};

    const Key& key = keys[index];
    const float end = key.start + key.duration;
    // For a key from 0.2 to 0.5 with a blendTime of 0.1, blending starts at 0.4 and is halfway at
    // 0.45. The cap keeps a longer blendTime, even an infinite one, within the key.
    const float blend =
        InverseLerp(end - std::min(blendTime, key.duration), end, seconds - CLIP_TIME_TOLERANCE);
    return {index, last ? 0 : index + 1, blend};
}

float AnimationClip::CurveAt(Name curve, float seconds) const {
    // Curves step from key to key; the blend toward the next key plays no part.
    for (const Curve& set : keys[MomentAt(seconds).from].curves) {
        if (set.name == curve) return set.value;
    }
    return 0;
}

bool AnimationClip::Sends(Name message, std::optional<int> intParameter) const {
    return std::ranges::any_of(events, [&](const AnimationEvent& event) {
        return event.message == message && (!intParameter || event.intParameter == *intParameter);
    });
}

namespace {

void CheckEveryClip() {
    for (const std::string& file : Content::List("clips")) {
        for (const std::string& path : AnimationClip::ListFile(file)) {
            const AnimationClip* clip = Asset<AnimationClip>(path).Get();
            if (!clip) continue;
            for (const AnimationEvent& event : clip->events) event.sound.Get();
        }
    }
}

const ContentCheck clipCheck("clips", CheckEveryClip);

}  // namespace
