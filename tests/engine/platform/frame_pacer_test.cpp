#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(FramePacer, SleepsWhileThereIsRoomForNoFrame) {
    const FramePacer::TimePoint start;
    FramePacer pacer(start);
    // A quick machine wakes when told, and each picture then runs one frame.
    for (int picture = 0; picture < 60; ++picture) ASSERT_EQ(pacer.FramesDue(pacer.WakeTime()), 1);
    EXPECT_GT(pacer.WakeTime(), start + 990ms);
    EXPECT_LT(pacer.WakeTime(), start + 1s);
}

TEST(FramePacer, KeepsTheGamesSpeedOnASlowMachineAndDropsAStall) {
    const struct {
        const char* what;
        std::vector<std::chrono::milliseconds> pictureTimes;
        std::vector<int> frames;
    } cases[] = {
        {"25 pictures a second", {40ms, 40ms, 40ms, 40ms, 40ms}, {1, 2, 2, 3, 2}},
        {"a stall of a second, then quick again", {16ms, 1000ms, 1ms, 1ms}, {1, 1, 3, 1}},
        {"too slow to keep up", {100ms, 100ms, 100ms}, {1, 3, 3}},
    };
    for (const auto& each : cases) {
        FramePacer::TimePoint now;
        FramePacer pacer(now);
        std::vector<int> frames;
        for (const auto took : each.pictureTimes) {
            // A picture begins once the last is drawn, and not before the pacer wakes.
            const FramePacer::TimePoint begins = std::max(now, pacer.WakeTime());
            frames.push_back(pacer.FramesDue(begins));
            now = begins + took;
        }
        EXPECT_EQ(frames, each.frames) << each.what;
    }
}

TEST(FramePacer, ARestartLetsTheNextPictureBeginAtOnceAndKeepsTimeFromThere) {
    const FramePacer::TimePoint start;
    FramePacer pacer(start);
    ASSERT_EQ(pacer.FramesDue(start), 1);
    // Four milliseconds into a frame that only asked for the next scene.
    const FramePacer::TimePoint loading = start + 4ms;
    ASSERT_GT(pacer.WakeTime(), loading);
    pacer.Restart(loading);
    EXPECT_LE(pacer.WakeTime(), loading);
    EXPECT_EQ(pacer.FramesDue(loading), 1);
    // The load takes 40 ms: the picture after it makes up for them as after any slow picture.
    EXPECT_EQ(pacer.FramesDue(loading + 40ms), 2);
    EXPECT_EQ(pacer.WakeTime(), loading + 3 * FramePacer::FRAME - 2ms);
}

}  // namespace
