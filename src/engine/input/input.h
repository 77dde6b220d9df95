#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/input_player.h"

/// Controllers and the players who hold them. Every connected controller belongs to exactly one player;
/// the system player holds those that nobody has claimed.
class Input {
public:
    static constexpr int PLAYER_COUNT = 2;

    /// Both throw for a player or action that does not exist.
    static InputPlayer& Player(int playerID);
    static ActionId Action(std::string_view name);
    static const std::string& ActionName(ActionId action);
    static InputPlayer& SystemPlayer();

    /// There is always exactly one of each of these.
    static Controller& Keyboard();
    static Controller& Mouse();
    static Controller& Touch();

    /// Takes the controller from whoever held it.
    static void Assign(Controller& controller, InputPlayer& player);

    /// A pad whose `hardwareName` matches an unplugged one is that pad again. It goes to the system player,
    /// and then the connected handler may pass it on.
    static int ConnectPad(std::string_view name, std::string_view hardwareName);
    static void DisconnectPad(int padID);
    /// Null while no such pad is plugged in.
    static Controller* FindPad(int padID);
    static void SetConnectedHandler(std::function<void(Controller&)> handler);

    /// Stores both players' changed bindings. They are read back when the input system comes up.
    static void SaveUserMaps();
};
