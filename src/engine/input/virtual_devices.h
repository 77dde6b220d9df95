#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/input/elements.h"

// Devices worked by code, for tests and the bot. They enter the input system where real ones do, need no
// window, and take effect at the start of the next frame.

/// Plugged in while it exists.
class VirtualPad {
public:
    explicit VirtualPad(std::string hardwareName = "virtual");
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad();

    void Set(PadElement element, float value);
    void Press(PadElement element) { Set(element, 1); }
    void Release(PadElement element) { Set(element, 0); }
    /// Down for one frame, then up.
    void Tap(PadElement element);
    /// The left stick.
    void Tilt(float right, float up);
    void ReleaseAll();

    void Unplug();
    void Plug();
    int Id() const { return id; }

private:
    std::string hardwareName;
    int id = -1;
};

/// Keys go by the names used in content/input/; an unknown name throws.
namespace VirtualKeyboard {

void Press(std::string_view key);
void Release(std::string_view key);
void Tap(std::string_view key);

}  // namespace VirtualKeyboard

/// Positions are in window pixels, from the bottom left.
namespace VirtualMouse {

void Set(MouseButton button, bool down, Vec2 position = {});
void MoveTo(Vec2 position);
void Click(Vec2 position, MouseButton button = MouseButton::Left);

}  // namespace VirtualMouse

namespace VirtualFinger {

void Down(int finger, Vec2 position);
void MoveTo(int finger, Vec2 position);
void Up(int finger, Vec2 position);
void Tap(Vec2 position);

}  // namespace VirtualFinger
