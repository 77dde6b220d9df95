#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/name.h"
#include "engine/resources/asset.h"
#include "engine/scene/template.h"

/// A moment of a clip, sent as a named message to the animator's object. The handler takes nothing, the
/// whole record, or one of int, float, std::string, Asset<AudioClip> and Ref<GameObject> (the template).
struct AnimationEvent {
    Name message;
    /// Seconds from the start of the clip.
    float time = 0;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    Asset<AudioClip> sound;
    Template object;
};
