/*
 * Turns the list of playbacks into OpenAL sources, one voice for each playback that gets started.
 * The device is opened through a future, and until TakeDevice has collected it Update returns
 * early. After that, Update drops voices whose playback has left the list, tries each newcomer
 * once, going by the rising ids, and lets the voices follow their sources. Short clips share one
 * decoded buffer per clip, while long ones refill a few buffers from the file in turn, so they
 * depend on regular updates.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>
#include <map>

#include "engine/audio/ogg_file.h"
#include "engine/audio/playback.h"

namespace {

// Longer clips are streamed; shorter ones are decoded once and kept.
constexpr float LONGEST_KEPT_CLIP = 2.5f;
constexpr size_t MAX_VOICES = 96;
// Together they hold 6 * 16384 = 98304 samples, about 1.1 s of stereo at 44100 Hz. At pitch 1 that
// is roughly the longest gap between updates a stream survives.
constexpr int STREAM_BUFFERS = 6;
constexpr size_t STREAM_BUFFER_SAMPLES = 16384;

void Fill(ALuint buffer, const OggFile& file, std::span<const int16_t> samples) {
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.Rate());
}

/// An OpenAL source that follows one playback.
class Voice {
public:
    Voice() {
        alGenSources(1, &source);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    Voice(const Voice&) = delete;
    ~Voice() {
        // The source goes first, since OpenAL refuses to delete buffers that a source still holds.
        alDeleteSources(1, &source);
        if (stream) alDeleteBuffers(STREAM_BUFFERS, buffers.data());
    }

    void Use(ALuint buffer, float from) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        if (from > 0) alSourcef(source, AL_SEC_OFFSET, from);
    }

    void Stream(const AudioClip& clip, bool loop, float from) {
        stream = std::make_unique<OggFile>(clip.file);
        // Comes before the first Queue, which already reads from the file.
        if (from > 0) stream->Seek(from);
        alGenBuffers(STREAM_BUFFERS, buffers.data());
        for (ALuint buffer : buffers) Queue(buffer, loop);
    }

    void Follow(const Playback& playback) {
        const AudioSource& owner = *playback.source;
        alSourcef(source, AL_GAIN, owner.Mute ? 0 : Clamp01(Clamp01(owner.Volume) * playback.volumeFactor));
        // OpenAL accepts only a pitch above 0, so a source at 0 or below goes on at a hundredth of
        // its speed.
        alSourcef(source, AL_PITCH, std::max(owner.Pitch, 0.01f));
        if (stream) {
            // Buffers that have been heard are taken off the queue, refilled and put at its end.
            // Once a clip that does not loop is used up, Queue adds nothing, so the queue shrinks
            // to 0 and the stopped source is not taken for a starved one below.
            for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(source, 1, &buffer);
                Queue(buffer, playback.Loops());
            }
        } else {
            alSourcei(source, AL_LOOPING, playback.Loops());
        }
        // A stream that ran dry during a stall has stopped, and has been refilled by now.
        const bool starved = stream && Get(AL_SOURCE_STATE) == AL_STOPPED && Get(AL_BUFFERS_QUEUED) > 0;
        if (starved || Get(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source);
    }

private:
    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void Queue(ALuint buffer, bool loop) {
        std::array<int16_t, STREAM_BUFFER_SAMPLES> storage;
        const std::span<int16_t> samples = stream->Read(storage, loop);
        if (samples.empty()) return;
        Fill(buffer, *stream, samples);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    ALuint source = 0;
    std::unique_ptr<OggFile> stream;
    std::array<ALuint, STREAM_BUFFERS> buffers{};
};

/// A device and its context, either of which can be missing.
struct Opened {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

Opened Open(AudioOutput::Device device) {
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (device == AudioOutput::Device::Loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioOutput::LOOPBACK_RATE});
    }
    // OpenAL reads the attributes as pairs up to a closing 0.
    attributes.push_back(0);
    Opened opened;
    opened.device =
        device == AudioOutput::Device::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (opened.device) opened.context = alcCreateContext(opened.device, attributes.data());
    return opened;
}

}  // namespace

struct AudioOutput::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    /// Speakers are sought beside the game, which plays in silence until they answer.
    std::future<Opened> opening;
    /// The playbacks up to this one began before the device was there, and join in where they are by now.
    int lastBeforeDevice = 0;
    std::map<int, Voice> voices;
    std::map<const AudioClip*, ALuint> keptClips;
    int lastStarted = 0;

    /// Whether the search for a device is over.
    bool TakeDevice(bool wait) {
        // The get() below leaves the future invalid, so the result is taken once and later calls
        // end here.
        if (!opening.valid()) return true;
        if (!wait && opening.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
        const Opened opened = opening.get();
        device = opened.device;
        context = opened.context;
        if (!context) {
            Log::Warning("there is no sound device; playing in silence");
            return true;
        }
        alcMakeContextCurrent(context);
        // Ids rise along the list, so its last entry marks the boundary. With 7 here, playback 5
        // at 3.2 s starts 3.2 s into its clip, and playback 8 starts at 0.
        if (!Playback::All().empty()) lastBeforeDevice = Playback::All().back().id;
        return true;
    }

    ALuint BufferOf(const AudioClip& clip) {
        ALuint& buffer = keptClips[&clip];
        // A new entry in the map holds 0, which no real buffer has as its name. If opening the
        // file throws, the 0 stays and the next playback of the clip tries again.
        if (buffer == 0) {
            OggFile file(clip.file);
            std::vector<int16_t> samples(file.FrameCount() * file.Channels());
            alGenBuffers(1, &buffer);
            Fill(buffer, file, file.Read(samples, false));
        }
        return buffer;
    }

    void Start(const Playback& playback) {
        const bool late = playback.id <= lastBeforeDevice;
        if (late && playback.Finished()) return;
        const bool streamed = playback.clip->length > LONGEST_KEPT_CLIP;
        // In a din one more effect is not missed; music and speech would be.
        if (voices.size() >= MAX_VOICES && !streamed) return;
        Voice& voice = voices[playback.id];
        const float from = late ? playback.position : 0;
        streamed ? voice.Stream(*playback.clip, playback.Loops(), from)
                 : voice.Use(BufferOf(*playback.clip), from);
    }
};

AudioOutput::AudioOutput(Device device) : state(std::make_unique<State>()) {
    // Probing the system's sound servers can take longer than the whole road to the first picture. A
    // loopback device is asked for samples at once, and is quickly made.
    const bool apart = device == Device::Speakers;
    // A deferred task runs inside get(), so the loopback device is opened on this thread by the
    // TakeDevice below.
    state->opening = std::async(apart ? std::launch::async : std::launch::deferred, Open, device);
    if (!apart) state->TakeDevice(true);
}

AudioOutput::~AudioOutput() {
    // Waits for a search still under way, so that a device it finds is closed here too.
    state->TakeDevice(true);
    if (state->context) {
        // Sources go before the buffers they hold, buffers before their context, and the context
        // before its device.
        state->voices.clear();
        for (const auto& kept : state->keptClips) alDeleteBuffers(1, &kept.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state->context);
    }
    if (state->device) alcCloseDevice(state->device);
}

void AudioOutput::Update() {
    if (!state->TakeDevice(false) || !state->context) return;
    alListenerf(AL_GAIN, std::max(AudioListener::Volume(), 0.f));
    const std::vector<Playback>& playbacks = Playback::All();
    // The binary search relies on the playbacks being in ascending order of id.
    std::erase_if(state->voices, [&](const auto& voice) {
        return !std::ranges::binary_search(playbacks, voice.first, {}, &Playback::id);
    });
    for (const Playback& playback : playbacks) {
        if (!playback.source) continue;
        if (playback.id > state->lastStarted) {
            // Noted before Start, so that a playback that is dropped or whose file fails is not
            // tried again on every frame.
            state->lastStarted = playback.id;
            Guarded("the sound", playback.clip->file, [&] { state->Start(playback); });
        }
        const auto voice = state->voices.find(playback.id);
        if (voice != state->voices.end()) voice->second.Follow(playback);
    }
}

std::vector<float> AudioOutput::Render(int frames) {
    std::vector<float> samples(2 * frames);
    // Without a context the zeros stay, which is silence of the right length.
    if (state->context) alcRenderSamplesSOFT(state->device, samples.data(), frames);
    return samples;
}
