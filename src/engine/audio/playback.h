#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

/// One clip being played. The game's clock runs these; an AudioOutput only follows them.
struct Playback {
    int id;
    Ref<AudioSource> source;
    const AudioClip* clip;
    bool oneShot;
    float volumeFactor;
    float position = 0;

    bool Loops() const { return !oneShot && source->Loop; }
    bool Finished() const { return position >= clip->length; }

    /// A playback lingers here a while after it has finished, so that a device that lags is not cut short.
    static const std::vector<Playback>& All();
};
