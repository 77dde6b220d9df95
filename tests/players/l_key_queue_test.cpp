/*
 * Checks the key queue on its own, by feeding it presses and releases with made-up times. Presses
 * and releases share the same arrays, a release sitting NUM places after its key's press. The last
 * key reported is the last one pressed, even after its release.
 */
#include "players/l_key_queue.h"

#include <gtest/gtest.h>

namespace {

using Key = KKeyRemappable;

TEST(LKeyQueueTest, AHeldKeyIsOnePressAndOnlyADownKeyCanBeReleased) {
    LKeyQueue queue(LKeyQueueMode::RemappableKeys);
    EXPECT_EQ(queue.GetLastKey(), 0);
    EXPECT_FALSE(queue.IsDown(Key::Attack));

    queue.ProcessKey(Key::Jump, false, 0.5);
    // A release without a press before it is dropped, so its slot keeps the initial 0.
    EXPECT_EQ(queue.keysTimes[static_cast<size_t>(Key::NUM) + static_cast<size_t>(Key::Jump)], 0);
    // Repeats while the key is held are ignored, so the press time stays 1.0 instead of moving to
    // 2.0.
    for (const double time : {1.0, 1.0, 2.0}) queue.ProcessKey(Key::Attack, true, time);
    EXPECT_EQ(queue.PressTime(Key::Attack), 1.0);
    EXPECT_EQ(queue.GetLastKey(), static_cast<int>(Key::Attack));
    queue.ProcessKey(Key::Attack, false, 3.0);
    EXPECT_FALSE(queue.IsDown(Key::Attack));
    EXPECT_TRUE(queue.keysStatus[static_cast<size_t>(Key::NUM) + static_cast<size_t>(Key::Attack)]);
}

TEST(LKeyQueueTest, TheLastPressIsKnownPastTheEndOfTheRing) {
    LKeyQueue queue(LKeyQueueMode::MenuKeys);
    for (int press = 0; press < 20; ++press) {
        // The one different key comes last, so an answer read from an older slot would show up as
        // Accept.
        const MenuKey key = press == 19 ? MenuKey::Right : MenuKey::Accept;
        queue.ProcessKey(key, true, press);
        queue.ProcessKey(key, false, press + 0.5);
    }
    EXPECT_EQ(queue.GetLastKey(), static_cast<int>(MenuKey::Right));
    queue.ProcessKey(MenuKey::PrevTab, true, 30);
    EXPECT_EQ(queue.GetLastKey(), static_cast<int>(MenuKey::PrevTab));
    EXPECT_TRUE(queue.IsDown(MenuKey::PrevTab));
}

}  // namespace
