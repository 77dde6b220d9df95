#pragma once

#include <array>
#include <vector>

#include "players/keys.h"

enum class LKeyQueueMode { RemappableKeys, MenuKeys };

/// One player's key history: which keys are down, since when, and the order of the latest presses.
/// A key that is held now and not down here has just been pressed.
class LKeyQueue {
public:
    explicit LKeyQueue(LKeyQueueMode imode);

    /// Both by key value: first the presses (key is down), then `totalNum` further on the releases.
    std::vector<double> keysTimes;
    std::vector<bool> keysStatus;

    void ProcessKey(KKeyRemappable key, bool status, double time) {
        Process(static_cast<int>(key), status, time);
    }
    void ProcessKey(MenuKey key, bool status, double time) { Process(static_cast<int>(key), status, time); }
    /// The value of the key pressed last; 0 before the first press.
    int GetLastKey() const;

    bool IsDown(KKeyRemappable key) const { return keysStatus.at(static_cast<size_t>(key)); }
    bool IsDown(MenuKey key) const { return keysStatus.at(static_cast<size_t>(key)); }
    double PressTime(KKeyRemappable key) const { return keysTimes.at(static_cast<size_t>(key)); }

private:
    void Process(int key, bool status, double time);

    size_t currentPosition = 0;
    std::array<int, 20> keysQueue{};
    size_t totalNum;
};
