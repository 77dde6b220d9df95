#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/controller_map.h"
#include "players/keys.h"

class Controller;
class InputPlayer;

/// The game's keys on top of the engine's actions, and which controller belongs to which player (0 or 1).
class MyActionInput {
public:
    static constexpr int NO_CONTROLLER = -1;
    /// The actions that the controls page may rebind.
    static constexpr std::array<std::string_view, 8> RemappableList = {
        "Accellerate", "Attack", "Block", "Jump", "Dodge", "Finisher", "UseItem", "Utility"};

    /// The pad or touch controller last given to each player, to which it returns after dropping out.
    static inline int player1ControllerID = NO_CONTROLLER;
    static inline int player2ControllerID = NO_CONTROLLER;
    /// Makes the next `TryAssignControl(0)` give player 0 the touch controls.
    static inline bool p1AssignTouch = false;

    /// 0 inside the dead zone. A touch player's axes are magnified and can exceed 1.
    static float GetHorizontalInput(int playerID);
    static float GetVerticalInput(int playerID);

    /// The strength of a held key. A direction counts only its own half of the axis, with no dead zone.
    static float GetKeyDown(int playerID, MenuKey key);
    static float GetKeyDown(int playerID, KKeyRemappable key);
    /// Held, despite the name.
    static bool GetKeyDownB(int playerID, MenuKey key);
    static bool GetKeyDownB(int playerID, KKeyRemappable key);
    /// Edges of this frame. Opposite directions share an action, and so their edges.
    static bool GetKeyPressedB(int playerID, MenuKey key);
    static bool GetKeyPressedB(int playerID, KKeyRemappable key);
    static bool GetKeyUpB(int playerID, MenuKey key);
    static bool GetKeyUpB(int playerID, KKeyRemappable key);
    static bool GetMouseButtonDown(int playerID, int btnDex);

    /// The name of the key's action.
    static std::string_view GetKeyName(MenuKey key);
    static std::string_view GetKeyName(KKeyRemappable key);
    static ActionId GetAction(MenuKey key);
    static ActionId GetAction(KKeyRemappable key);

    /// The binding to show for the key.
    static std::optional<ElementMap> GetKeyCurrentMapping(int playerID, MenuKey key);
    static std::optional<ElementMap> GetKeyCurrentMapping(int playerID, KKeyRemappable key);
    /// Every binding of the key on the player's keyboard or pad.
    static std::vector<ElementMap> GetKeyAllMappings(int playerID, KKeyRemappable key);
    static std::optional<ElementMap> GetKeyCurrentRemappableMapping(int playerID, KKeyRemappable key);
    static void LoadDefaultMaps(int playerID);

    static bool IsPlayerKeyboard(int playerID);
    static bool IsPlayerTouch(int playerID);
    static bool PlayerHasController(int playerID);

    /// Takes every controller away from both players.
    static void ResetInputControllers();
    /// Gives the player the unclaimed pad or keyboard on which Start is held, if there is one.
    static bool TryAssignControl(int playerID);
    /// Back is held on the keyboard or the mouse while nobody has claimed them.
    static bool IsBackHeldOnUnclaimedKeyboardOrMouse();
    static void DiscardControllerForPlayer(int playerID);
    static void AssignGamepadToPlayer(InputPlayer& player, Controller& joystick);
    static void AssignTouchToPlayer(InputPlayer& player);
    static void AssignKeyboardAndMouseToPlayer(InputPlayer& player);
    static void OnJoystickConnected(Controller& controller);
};
