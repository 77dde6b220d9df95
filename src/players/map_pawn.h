#pragma once

#include "engine/scene/component.h"
#include "players/keys.h"

/// What a `PlayerController` steers on the world map, where there are no fighters.
class MapPawn : public Component {
public:
    // -1, 0 or 1, written by player 1's controller in each step.
    float moveRight = 0;
    float moveUp = 0;
    /// The map's exit menu is open.
    bool startMenu = false;

    virtual void UserInput(int playerID, MenuKey key) = 0;
};
