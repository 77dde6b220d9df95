/*
 * Advances a list of timers by one simulation step, fires those that ran out and then removes
 * them.
 */
#include "core/level_timer.h"

#include "engine/base/clock.h"
#include "engine/base/guard.h"
#include "engine/scene/game_object.h"

void RunTimers(std::vector<LevelTimer>& timers, GameObject& receiver) {
    const size_t armed = timers.size();
    for (size_t i = 0; i < armed; ++i) {
        timers[i].Update(Clock::STEP);
        if (timers[i].timeLeft >= 0) continue;
        // Moved out, because a callback that arms another timer may relocate the list.
        const LevelTimer expired = std::move(timers[i]);
        if (expired.delegateToCall) Guarded("a timer's", "callback", expired.delegateToCall);
        if (expired.evtID >= 0) receiver.Send(EventName(expired.evtID));
    }
    // Taken after the loop, since callbacks may have relocated the list. Moving a timer out leaves
    // its negative timeLeft behind, which marks it for removal.
    const auto counted = timers.begin() + armed;
    timers.erase(std::remove_if(timers.begin(), counted, [](const LevelTimer& t) { return t.timeLeft < 0; }),
                 counted);
}
