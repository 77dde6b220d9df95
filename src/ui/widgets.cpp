/*
 * Counts both keyboard players and touch players as having a pointer.
 */
#include "ui/widgets.h"

#include "players/my_action_input.h"

bool HasPointer(int playerID) {
    return MyActionInput::IsPlayerKeyboard(playerID) || MyActionInput::IsPlayerTouch(playerID);
}
