/*
 * Turns the real time passed since `due` into a number of frames.
 */
#include "engine/platform/frame_pacer.h"

#include <thread>

int FramePacer::AwaitFrames() {
    std::this_thread::sleep_until(WakeTime());
    return FramesDue(std::chrono::steady_clock::now());
}

int FramePacer::FramesDue(TimePoint now) {
    // Waking 2 ms early truncates to 0 and gives 1 frame; 40 ms late gives 3.
    const int frames = 1 + static_cast<int>((now - due) / FRAME);
    if (frames > MAX_FRAMES_PER_PICTURE) {
        due = now + FRAME;
        return MAX_FRAMES_PER_PICTURE;
    }
    due += frames * FRAME;
    return frames;
}
