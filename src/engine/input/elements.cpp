/*
 * Holds the fixed tables of elements for each type of controller and looks entries up in them. A
 * type selects its layout by position, and within the layout an element is found by index or by
 * name. The tables are constants, so the spans, names and pointers handed out stay valid for the
 * whole run. Each table must stay sorted by index, because the lookup by index is a binary search
 * and controllers size their state from the last entry.
 */
#include "engine/input/elements.h"

#include <algorithm>
#include <array>

namespace {

using enum ElementKind;

// clang-format off
constexpr ElementInfo KEYS[] = {
    {4, "A"}, {5, "B"}, {6, "C"}, {7, "D"}, {8, "E"}, {9, "F"}, {10, "G"}, {11, "H"}, {12, "I"}, {13, "J"},
    {14, "K"}, {15, "L"}, {16, "M"}, {17, "N"}, {18, "O"}, {19, "P"}, {20, "Q"}, {21, "R"}, {22, "S"},
    {23, "T"}, {24, "U"}, {25, "V"}, {26, "W"}, {27, "X"}, {28, "Y"}, {29, "Z"},
    {30, "1"}, {31, "2"}, {32, "3"}, {33, "4"}, {34, "5"}, {35, "6"}, {36, "7"}, {37, "8"}, {38, "9"}, {39, "0"},
    {40, "Return"}, {41, "Escape"}, {42, "Backspace"}, {43, "Tab"}, {44, "Space"},
    {45, "-"}, {46, "="}, {47, "["}, {48, "]"}, {49, "\\"}, {51, ";"}, {52, "'"}, {53, "`"}, {54, ","},
    {55, "."}, {56, "/"}, {57, "Caps Lock"},
    {58, "F1"}, {59, "F2"}, {60, "F3"}, {61, "F4"}, {62, "F5"}, {63, "F6"}, {64, "F7"}, {65, "F8"}, {66, "F9"},
    {67, "F10"}, {68, "F11"}, {69, "F12"},
    {73, "Insert"}, {74, "Home"}, {75, "Page Up"}, {76, "Delete"}, {77, "End"}, {78, "Page Down"},
    {79, "Right Arrow"}, {80, "Left Arrow"}, {81, "Down Arrow"}, {82, "Up Arrow"},
    {84, "Keypad /"}, {85, "Keypad *"}, {86, "Keypad -"}, {87, "Keypad +"}, {88, "Keypad Enter"},
    {89, "Keypad 1"}, {90, "Keypad 2"}, {91, "Keypad 3"}, {92, "Keypad 4"}, {93, "Keypad 5"}, {94, "Keypad 6"},
    {95, "Keypad 7"}, {96, "Keypad 8"}, {97, "Keypad 9"}, {98, "Keypad 0"}, {99, "Keypad ."},
    {224, "Left Control"}, {225, "Left Shift"}, {226, "Left Alt"},
    {228, "Right Control"}, {229, "Right Shift"}, {230, "Right Alt"},
};

// The indices match the order of MouseButton, so its values can be cast to element indices.
constexpr ElementInfo MOUSE_BUTTONS[] = {
    {0, "Left Mouse Button"}, {1, "Right Mouse Button"}, {2, "Middle Mouse Button"},
    {3, "Mouse Button 4"}, {4, "Mouse Button 5"},
};

// In the order of PadElement.
constexpr ElementInfo PAD_ELEMENTS[] = {
    {0, "A"}, {1, "B"}, {2, "X"}, {3, "Y"}, {4, "Back"}, {5, "Guide"}, {6, "Start"},
    {7, "Left Stick Button"}, {8, "Right Stick Button"}, {9, "Left Shoulder"}, {10, "Right Shoulder"},
    {11, "D-Pad Up"}, {12, "D-Pad Down"}, {13, "D-Pad Left"}, {14, "D-Pad Right"},
    {15, "Left Stick X", Axis}, {16, "Left Stick Y", Axis}, {17, "Right Stick X", Axis}, {18, "Right Stick Y", Axis},
    {19, "Left Trigger", Trigger}, {20, "Right Trigger", Trigger},
};

// The kind is written out only for axes; the other entries take the default, Button.
constexpr ElementInfo TOUCH_ELEMENTS[] = {
    {0, "Stick X", Axis}, {1, "Stick Y", Axis},
    {2, "Button 1"}, {3, "Button 2"}, {4, "Button 3"}, {5, "Button 4"}, {6, "Button 5"}, {7, "Button 6"},
    {8, "Button 7"}, {9, "Button 8"}, {10, "Button 9"},
};
// clang-format on

struct ControllerLayout {
    std::string_view name;
    // A view of one of the tables above, which lets tables of different lengths share one array.
    std::span<const ElementInfo> elements;
};

// In the order of ControllerType, whose value is the position here. A new type needs its entry at
// the same place and a higher CONTROLLER_TYPE_COUNT.
constexpr std::array<ControllerLayout, CONTROLLER_TYPE_COUNT> LAYOUTS = {{
    {"Keyboard", KEYS},
    {"Mouse", MOUSE_BUTTONS},
    {"Joystick", PAD_ELEMENTS},
    {"Custom", TOUCH_ELEMENTS},
}};

}  // namespace

std::span<const ElementInfo> Elements::Of(ControllerType type) {
    // `at` throws std::out_of_range for a value outside the enum.
    return LAYOUTS.at(static_cast<size_t>(type)).elements;
}

const ElementInfo* Elements::Find(ControllerType type, int index) {
    const auto elements = Of(type);
    const auto found = std::ranges::lower_bound(elements, index, {}, &ElementInfo::index);
    // The search stops at the first index that is not smaller, so a gap must be told from a hit:
    // key 50 lands on 51 and gives null. The pointer refers to the constant table, not to the
    // local span.
    return found != elements.end() && found->index == index ? &*found : nullptr;
}

const ElementInfo* Elements::Find(ControllerType type, std::string_view name) {
    const auto elements = Of(type);
    // The tables are not sorted by name, so this goes through them one by one. The match is exact,
    // including upper and lower case.
    const auto found = std::ranges::find(elements, name, &ElementInfo::name);
    return found != elements.end() ? &*found : nullptr;
}

std::string_view ToString(ControllerType type) {
    return LAYOUTS.at(static_cast<size_t>(type)).name;
}
