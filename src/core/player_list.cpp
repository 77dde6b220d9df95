/*
 * Works out the indices on each call, so "everybody" follows the current number of players: 0 and
 * 1 for two or more, else just 0.
 */
#include "core/player_list.h"

#include "core/save/persistence.h"

std::vector<int> PlayerList::Indices() const {
    if (!everybody) return listed;
    return Persistence::GetNumPlayers() > 1 ? std::vector{0, 1} : std::vector{0};
}
