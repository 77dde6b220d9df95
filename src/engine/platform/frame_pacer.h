#pragma once

#include <chrono>

/// Keeps the game at 60 frames a second of real time, whatever the display does. Each picture runs the
/// frames that real time has room for, so a slow machine still plays at full speed; it sleeps while there is
/// room for none, and after a stall it drops the lost time instead of racing to catch up.
class FramePacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds FRAME{1'000'000'000 / 60};
    /// Down to 20 pictures a second the game keeps its speed; below that it slows down.
    static constexpr int MAX_FRAMES_PER_PICTURE = 3;

    explicit FramePacer(TimePoint start = std::chrono::steady_clock::now()) : due(start) {}

    /// Sleeps until the next picture is due, and tells how many frames it is to run.
    int AwaitFrames();

    /// When the next picture is due to begin.
    TimePoint WakeTime() const { return due - SLACK; }
    /// How many frames a picture that begins at `now` is to run: at least one.
    int FramesDue(TimePoint now);
    /// Lets the next picture begin at once, and keeps time from there: for the frame that loads a scene,
    /// since the one before it showed nothing and the load is a stall of its own.
    void Restart(TimePoint now = std::chrono::steady_clock::now()) { due = now; }

private:
    // A display that refreshes a hair faster than 60 Hz must not make every frame wait twice.
    static constexpr std::chrono::milliseconds SLACK{2};

    TimePoint due;
};
