/*
 * Turns repeated readings of a key into edges: only a change of state is timed, and only a press
 * enters the ring of 20 keys.
 */
#include "players/l_key_queue.h"

LKeyQueue::LKeyQueue(LKeyQueueMode imode)
    : totalNum(imode == LKeyQueueMode::MenuKeys ? static_cast<size_t>(MenuKey::NUM)
                                                : static_cast<size_t>(KKeyRemappable::NUM)) {
    keysTimes.resize(2 * totalNum);
    keysStatus.resize(totalNum, false);
    // Fills only the added half, so each key starts out released.
    keysStatus.resize(2 * totalNum, true);
}

int LKeyQueue::GetLastKey() const {
    // Adding the size first keeps position 0 from underflowing: (0 + 20 - 1) % 20 is 19.
    return keysQueue[(currentPosition + keysQueue.size() - 1) % keysQueue.size()];
}

void LKeyQueue::Process(int key, bool status, double time) {
    const auto pressed = static_cast<size_t>(key);
    const size_t released = totalNum + pressed;
    if (keysStatus.at(pressed) == status) return;
    keysStatus.at(released) = !status;
    keysStatus[pressed] = status;
    keysTimes[status ? pressed : released] = time;
    if (!status) return;
    keysQueue[currentPosition] = key;
    currentPosition = (currentPosition + 1) % keysQueue.size();
}
