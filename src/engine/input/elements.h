#pragma once

#include <optional>
#include <span>
#include <string_view>

/// In the order in which a player's controllers are listed. `Custom` is the on-screen touch controller.
enum class ControllerType { Keyboard, Mouse, Joystick, Custom };
inline constexpr int CONTROLLER_TYPE_COUNT = 4;

/// Every pad is presented with this layout. Sticks are positive to the right and upward.
enum class PadElement {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStickButton,
    RightStickButton,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
};

enum class MouseButton { Left, Right, Middle, Fourth, Fifth };

enum class ElementKind {
    Button,   ///< 0 or 1
    Axis,     ///< -1 to 1
    Trigger,  ///< 0 to 1
};

/// One key, button or axis of a kind of controller.
struct ElementInfo {
    int index;  ///< For keys this is the USB usage number: a place on the keyboard, whatever its layout.
    std::string_view name;
    ElementKind kind = ElementKind::Button;
};

namespace Elements {

/// In ascending order of index.
std::span<const ElementInfo> Of(ControllerType type);
const ElementInfo* Find(ControllerType type, int index);
const ElementInfo* Find(ControllerType type, std::string_view name);

}  // namespace Elements

std::string_view ToString(ControllerType type);
