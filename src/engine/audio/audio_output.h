#pragma once

#include <memory>
#include <vector>

/// Makes what the audio sources play heard, through OpenAL. Without a device it stays silent and the game
/// runs just the same. Only one may exist at a time.
class AudioOutput {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    enum class Device { Speakers, Loopback };

    explicit AudioOutput(Device device = Device::Speakers);
    ~AudioOutput();

    /// Follows the sources and feeds the streams; call it after every frame.
    void Update();
    /// Loopback only: mixes the next stretch and returns its interleaved stereo samples.
    std::vector<float> Render(int frames);

private:
    struct State;

    std::unique_ptr<State> state;
};
