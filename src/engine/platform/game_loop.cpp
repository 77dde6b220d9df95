#include "engine/platform/game_loop.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/platform/input_devices.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/scene/world.h"

namespace {

/// Tells how many frames real time has room for, and sleeps while it has room for none.
class FramePacer {
public:
    int AwaitFrames() {
        // A display that refreshes a hair faster than 60 Hz must not make every frame wait twice.
        std::this_thread::sleep_until(due - SLACK);
        const TimePoint now = std::chrono::steady_clock::now();
        const int frames = 1 + static_cast<int>((now - due) / FRAME);
        if (frames > MAX_FRAMES_PER_PICTURE) {
            // After a stall the lost time is dropped.
            due = now + FRAME;
            return MAX_FRAMES_PER_PICTURE;
        }
        due += frames * FRAME;
        return frames;
    }

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds FRAME{1'000'000'000 / 60};
    static constexpr std::chrono::milliseconds SLACK{2};
    // A machine that draws slowly still plays at full speed, down to 20 pictures a second.
    static constexpr int MAX_FRAMES_PER_PICTURE = 3;

    TimePoint due = std::chrono::steady_clock::now();
};

}  // namespace

void RunGameLoop(Window& window) {
    InputDevices devices;
    AudioOutput audio;
    FramePacer pacer;
    while (!World::QuitRequested()) {
        const int frames = pacer.AwaitFrames();
        const InputDevices::WindowRequests requests = devices.Pump();
        if (requests.quit) return;
        if (requests.toggleFullscreen) window.SetFullscreen(!window.IsFullscreen());
        for (int i = 0; i < frames; ++i) World::RunFrame();
        audio.Update();
        Rendering::DrawFrame();
        window.Present();
    }
}
