/*
 * Answers questions about a player's keys by turning each key into the name of an engine action
 * and, for a direction, a half of its axis. Held keys go through Lookup and Strength, which read
 * the axis value; edges and bindings go through GetAction, which knows no halves. The two movement
 * axes take a third path, ReadAxis, which keeps the sign and applies the touch gain and the dead
 * zone. No reading is remembered between calls.
 */
#include "players/my_action_input.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/input/input.h"

namespace {

constexpr float DEAD_ZONE = 0.2f;
constexpr float TOUCH_MAGNIFICATION = 10;

/// What a key reads: an action, and for a direction the half of its axis.
struct KeyAction {
    std::string_view action;
    AxisRange half = AxisRange::Full;
};

using enum AxisRange;

// Indexed by the value of MenuKey, so the rows must keep the order of the enum. A row missing at
// the end would compile and read as an empty action name.
constexpr std::array<KeyAction, static_cast<size_t>(MenuKey::NUM)> menuKeysMapping = {{
    {""},
    {"MenuHorizontal", Negative},
    {"MenuHorizontal", Positive},
    {"MenuVertical", Positive},
    {"MenuVertical", Negative},
    {"MenuAccept"},
    {"MenuBack"},
    {"MenuPause"},
    {"MenuQuit"},
    {"MenuTab1"},
    {"MenuTab2"},
    {"MenuTab3"},
    {"MenuTab4"},
    {"MenuNextTab"},
    {"MenuPrevTab"},
}};

// Indexed by KKeyRemappable in the same way. Names that recur in RemappableList have to change
// together with it, spelling included.
constexpr std::array<KeyAction, static_cast<size_t>(KKeyRemappable::NUM)> ordKeysMapping = {{
    {""},
    {"Horizontal", Negative},
    {"Horizontal", Positive},
    {"Vertical", Positive},
    {"Vertical", Negative},
    {"Accellerate"},
    {"Attack"},
    {"Block"},
    {"Dodge"},
    {"Jump"},
    {"Finisher"},
    {"UseItem"},
    {"Utility"},
    {"Start"},
    {"Options"},
    {"SuperStrike"},
}};

const KeyAction& Lookup(MenuKey key) {
    return menuKeysMapping.at(static_cast<size_t>(key));
}

const KeyAction& Lookup(KKeyRemappable key) {
    return ordKeysMapping.at(static_cast<size_t>(key));
}

float Strength(int playerID, const KeyAction& key) {
    const float value = Input::Player(playerID).GetAxis(Input::Action(key.action));
    // Left and Right read one axis: at -0.6 Left gives 0.6 and Right gives 0, so a single reading
    // cannot hold both.
    const bool otherHalf = (key.half == Negative && value > 0) || (key.half == Positive && value < 0);
    return otherHalf ? 0 : std::abs(value);
}

float ReadAxis(int playerID, KKeyRemappable direction) {
    // Right and Up stand for their whole axis here, since both halves share the action and the
    // sign is kept.
    float value = Input::Player(playerID).GetAxis(MyActionInput::GetAction(direction));
    // The gain comes before the dead zone, so a touch stick leaves the zone at a raw 0.02: 0.03
    // becomes 0.3 and counts, while 0.03 from a pad reads as 0.
    if (MyActionInput::IsPlayerTouch(playerID)) value *= TOUCH_MAGNIFICATION;
    return std::abs(value) > DEAD_ZONE ? value : 0;
}

}  // namespace

float MyActionInput::GetHorizontalInput(int playerID) {
    return ReadAxis(playerID, KKeyRemappable::Right);
}

float MyActionInput::GetVerticalInput(int playerID) {
    return ReadAxis(playerID, KKeyRemappable::Up);
}

float MyActionInput::GetKeyDown(int playerID, MenuKey key) {
    return Strength(playerID, Lookup(key));
}

float MyActionInput::GetKeyDown(int playerID, KKeyRemappable key) {
    return Strength(playerID, Lookup(key));
}

bool MyActionInput::GetKeyDownB(int playerID, MenuKey key) {
    return GetKeyDown(playerID, key) != 0;
}

bool MyActionInput::GetKeyDownB(int playerID, KKeyRemappable key) {
    return GetKeyDown(playerID, key) != 0;
}

bool MyActionInput::GetKeyPressedB(int playerID, MenuKey key) {
    return Input::Player(playerID).GetButtonDown(GetAction(key));
}

bool MyActionInput::GetKeyPressedB(int playerID, KKeyRemappable key) {
    return Input::Player(playerID).GetButtonDown(GetAction(key));
}

bool MyActionInput::GetKeyUpB(int playerID, MenuKey key) {
    return Input::Player(playerID).GetButtonUp(GetAction(key));
}

bool MyActionInput::GetKeyUpB(int playerID, KKeyRemappable key) {
    return Input::Player(playerID).GetButtonUp(GetAction(key));
}

bool MyActionInput::GetMouseButtonDown(int playerID, int btnDex) {
    // Null for a player without a mouse, who then reads as not pressing.
    const Controller* mouse = Input::Player(playerID).Find(ControllerType::Mouse);
    return mouse && mouse->GetButtonDown(btnDex);
}

std::string_view MyActionInput::GetKeyName(MenuKey key) {
    return Lookup(key).action;
}

std::string_view MyActionInput::GetKeyName(KKeyRemappable key) {
    return Lookup(key).action;
}

ActionId MyActionInput::GetAction(MenuKey key) {
    return Input::Action(GetKeyName(key));
}

ActionId MyActionInput::GetAction(KKeyRemappable key) {
    return Input::Action(GetKeyName(key));
}

std::optional<ElementMap> MyActionInput::GetKeyCurrentMapping(int playerID, MenuKey key) {
    return Input::Player(playerID).FirstBinding(GetAction(key));
}

std::optional<ElementMap> MyActionInput::GetKeyCurrentMapping(int playerID, KKeyRemappable key) {
    return Input::Player(playerID).FirstBinding(GetAction(key));
}

std::vector<ElementMap> MyActionInput::GetKeyAllMappings(int playerID, KKeyRemappable key) {
    const InputPlayer& player = Input::Player(playerID);
    // A player who holds both a keyboard and a pad gets the keyboard's bindings alone.
    const ControllerType type =
        IsPlayerKeyboard(playerID) ? ControllerType::Keyboard : ControllerType::Joystick;
    std::vector<ElementMap> mappings;
    // Keeps a player with neither device, such as one on touch alone, from reaching the Map call.
    if (!player.Has(type)) return mappings;
    // The match is by action, so asking for Left also returns the bindings of Right.
    std::ranges::copy_if(
        player.Map(type).bindings, std::back_inserter(mappings),
        [action = GetAction(key)](const ElementMap& binding) { return binding.actionId == action; });
    return mappings;
}

std::optional<ElementMap> MyActionInput::GetKeyCurrentRemappableMapping(int playerID, KKeyRemappable key) {
    for (const ElementMap& binding : GetKeyAllMappings(playerID, key)) {
        // The first match in the map's order wins. Directions, Start, Options and SuperStrike are
        // not in the list.
        if (Contains(RemappableList, binding.actionName)) return binding;
    }
    return std::nullopt;
}

void MyActionInput::LoadDefaultMaps(int playerID) {
    InputPlayer& player = Input::Player(playerID);
    for (const Controller* controller : player.Controllers()) {
        Log::Debug("Loaded default for {}", ToString(controller->type));
        player.LoadDefaultMap(controller->type);
        // Loaded whatever the controller is, so a player on a pad has the keyboard and mouse
        // defaults too. A player with no controller gets none.
        player.LoadDefaultMap(ControllerType::Keyboard);
        player.LoadDefaultMap(ControllerType::Mouse);
    }
}

bool MyActionInput::IsPlayerKeyboard(int playerID) {
    return Input::Player(playerID).Has(ControllerType::Keyboard);
}

bool MyActionInput::IsPlayerTouch(int playerID) {
    return Input::Player(playerID).Has(ControllerType::Custom);
}

bool MyActionInput::PlayerHasController(int playerID) {
    return !Input::Player(playerID).Controllers().empty();
}
