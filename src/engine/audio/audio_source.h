#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays one clip and any number of overlapping one-shots, without position. Sound runs on the real clock,
/// so it goes on during a pause; it stops when the source is disabled or its object deactivated.
class AudioSource : public Component {
public:
    Asset<AudioClip> Clip;
    // Volume and Pitch also act on whatever is already playing.
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    /// Plays Clip whenever the source is enabled.
    bool PlayAtStart = false;

    static void Describe(TypeInfo<AudioSource>& type);

    /// Plays Clip from its beginning.
    void Play();
    /// Does nothing for an empty `clip`.
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeFactor = 1);
    /// Cuts the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is sounding. It follows from lengths and the clock, not the device.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
};

namespace AudioListener {
/// The gain on the whole mix, before the limiter; may exceed 1.
void SetVolume(float gain);
float Volume();
}  // namespace AudioListener
