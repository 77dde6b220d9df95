#pragma once

#include <bitset>

#include "engine/input/virtual_devices.h"

/// The bot's only way to act. It is told anew in every frame what is wanted; whatever is not is let go.
class BotPad {
public:
    explicit BotPad(const std::string& name) : pad(name) {}

    void Hold(PadElement button) { held.set(Index(button)); }
    /// Asked for in frame after frame, it presses and releases in turn at about a thumb's pace.
    void Tap(PadElement button) { tapped.set(Index(button)); }
    /// The left stick.
    void Tilt(float right, float up) { stick = {right, up}; }
    /// Sends this frame's wishes to the pad; with `mirrored`, left and right change places on the stick, as
    /// a player's thumb does once he sees that the controls are swapped.
    void Commit(bool mirrored = false);

    int Id() const { return pad.Id(); }

private:
    static constexpr size_t ELEMENTS = static_cast<size_t>(PadElement::RightTrigger) + 1;

    static size_t Index(PadElement element) { return static_cast<size_t>(element); }

    VirtualPad pad;
    std::bitset<ELEMENTS> held;
    std::bitset<ELEMENTS> tapped;
    /// Frames until each button's tap, and the rest after it, are over.
    std::array<int, ELEMENTS> tapFramesLeft{};
    Vec2 stick;
};
