#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays a sound on the level's effects source, once.
class PlaySoundOnAwake : public Component {
public:
    Asset<AudioClip> clp;
    float volume = 0.4f;

    static void Describe(TypeInfo<PlaySoundOnAwake>& type);

    void OnStart() override;
};
