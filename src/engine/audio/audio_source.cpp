/*
 * Keeps the list of everything that is playing and moves the positions on by the clock at the end
 * of a frame, with or without a device. Play and PlayOneShot append entries with a fresh id, and
 * Stop takes a source's entries out. Removal keeps the order, so the ids ascend, and AudioOutput
 * searches the list by them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/playback.h"
#include "engine/base/phase.h"

namespace {

constexpr float LINGER_SECONDS = 0.25f;

std::vector<Playback> playbacks;
int lastId = 0;
float listenerVolume = 1;

/// Also true before the source's own OnEnable, for the OnCreate of its neighbours.
bool CanPlay(const AudioSource& source) {
    return source.Enabled() && source.Object().ActiveInHierarchy();
}

void Advance() {
    // Loops() reads through the source, so playbacks without one must go first.
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.source; });
    for (Playback& playback : playbacks) {
        // Decided before the position moves: a 2 s loop at 1.99 goes to about 2.007 and wraps to
        // 0.007, while a clip that had already finished is not brought back by setting Loop.
        const bool wraps = playback.Loops() && !playback.Finished();
        playback.position += Clock::RealDelta() * std::max(playback.source->Pitch, 0.f);
        if (wraps) playback.position = Repeat(playback.position, playback.clip->length);
    }
    std::erase_if(playbacks, [](const Playback& p) { return p.position > p.clip->length + LINGER_SECONDS; });
}

const PhaseHook advanceHook(Phase::FrameEnd, Advance);
// The reset leaves lastId alone: an AudioOutput passes over ids up to the last it started, and
// would ignore playbacks numbered from 1 again.
const PhaseHook resetHook(Phase::Reset, [] {
    playbacks.clear();
    listenerVolume = 1;
});

}  // namespace

const std::vector<Playback>& Playback::All() {
    return playbacks;
}

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
    type.Fields(MEMBER(Clip), MEMBER(Volume), MEMBER(Pitch), MEMBER(Loop), MEMBER(Mute), MEMBER(PlayAtStart));
}
REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    std::erase_if(playbacks, [this](const Playback& p) { return p.source == this && !p.oneShot; });
    if (CanPlay(*this) && Clip.Get()) playbacks.push_back({++lastId, this, Clip.Get(), false, 1});
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeFactor) {
    if (CanPlay(*this) && clip.Get()) playbacks.push_back({++lastId, this, clip.Get(), true, volumeFactor});
}

void AudioSource::Stop() {
    std::erase_if(playbacks, [this](const Playback& playback) { return playback.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks,
                               [this](const Playback& p) { return p.source == this && !p.Finished(); });
}

void AudioSource::OnEnable() {
    if (PlayAtStart) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::SetVolume(float gain) {
    listenerVolume = gain;
}

float AudioListener::Volume() {
    return listenerVolume;
}
