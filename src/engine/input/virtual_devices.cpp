/*
 * Turns calls from code into device reports: pads and keys go to their Controller, fingers to
 * Pointers, and mouse buttons to both. A VirtualPad looks its controller up by id at each use and
 * keeps no pointer to it. Nothing here waits for a frame; taps and clicks make all their reports
 * at once.
 */
#include "engine/input/virtual_devices.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/input/pointers.h"

namespace {

using Kind = PointerInput::Kind;

int KeyIndex(std::string_view name) {
    const ElementInfo* key = Elements::Find(ControllerType::Keyboard, name);
    if (!key) throw std::invalid_argument("there is no key called '" + std::string(name) + "'");
    return key->index;
}

}  // namespace

VirtualPad::VirtualPad(std::string hardwareName) : hardwareName(std::move(hardwareName)) {
    Plug();
}

VirtualPad::~VirtualPad() {
    Unplug();
}

// Does nothing while the pad is unplugged.
void VirtualPad::Set(PadElement element, float value) {
    if (Controller* pad = Input::FindPad(id)) pad->Report(static_cast<int>(element), value);
}

void VirtualPad::Tap(PadElement element) {
    Press(element);
    Release(element);
}

void VirtualPad::Tilt(float right, float up) {
    Set(PadElement::LeftStickX, right);
    Set(PadElement::LeftStickY, up);
}

void VirtualPad::ReleaseAll() {
    if (Controller* pad = Input::FindPad(id)) pad->ReleaseAll();
}

void VirtualPad::Unplug() {
    Input::DisconnectPad(id);
    id = -1;
}

// Does nothing if already plugged in. Passing the same hardwareName each time is what lets Input
// recognise a replugged pad.
void VirtualPad::Plug() {
    if (!Input::FindPad(id)) id = Input::ConnectPad("Virtual pad", hardwareName);
}

void VirtualKeyboard::Press(std::string_view key) {
    Input::Keyboard().Report(KeyIndex(key), 1);
}

void VirtualKeyboard::Release(std::string_view key) {
    Input::Keyboard().Report(KeyIndex(key), 0);
}

void VirtualKeyboard::Tap(std::string_view key) {
    Press(key);
    Release(key);
}

void VirtualMouse::Set(MouseButton button, bool down, Vec2 position) {
    Input::Mouse().Report(static_cast<int>(button), down ? 1 : 0);
    // Bindings read the controller report above; this one feeds Pointers, which drops it while the
    // cursor is hidden.
    Pointers::Report({down ? Kind::Down : Kind::Up, PointerInput::MOUSE, position, 0, button});
}

void VirtualMouse::MoveTo(Vec2 position) {
    Pointers::Report({Kind::Move, PointerInput::MOUSE, position});
}

void VirtualMouse::Click(Vec2 position, MouseButton button) {
    MoveTo(position);
    Set(button, true, position);
    Set(button, false, position);
}

void VirtualFinger::Down(int finger, Vec2 position) {
    Pointers::Report({Kind::Down, finger, position});
}

void VirtualFinger::MoveTo(int finger, Vec2 position) {
    Pointers::Report({Kind::Move, finger, position});
}

void VirtualFinger::Up(int finger, Vec2 position) {
    Pointers::Report({Kind::Up, finger, position});
    // A lifted finger no longer points anywhere, whereas the mouse stays after its button goes up,
    // so only fingers add a Leave.
    Pointers::Report({Kind::Leave, finger, position});
}

void VirtualFinger::Tap(Vec2 position) {
    Down(0, position);
    Up(0, position);
}
