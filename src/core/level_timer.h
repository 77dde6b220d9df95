#pragma once

#include <functional>
#include <vector>

#include "core/level_events.h"

class GameObject;

struct LevelTimer {
    int evtID = NO_EVENT;
    /// Seconds of simulation time; the timer expires strictly below 0.
    float timeLeft = 0;
    std::function<void()> delegateToCall;

    LevelTimer(float seconds, int event) : evtID(event), timeLeft(seconds) {}
    LevelTimer(float seconds, std::function<void()> callback)
        : timeLeft(seconds), delegateToCall(std::move(callback)) {}

    void Update(float dt) { timeLeft -= dt; }
};

/// Counts one step on each timer, in order. An expired one runs its callback, sends its event to `receiver`
/// and is removed. Timers added meanwhile are first counted in the next step.
void RunTimers(std::vector<LevelTimer>& timers, GameObject& receiver);
