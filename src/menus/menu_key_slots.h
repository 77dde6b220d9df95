#pragma once

#include <array>

/// `Enter` is the pause key, `Cross` accepts and `Circle` goes back.
enum class MMKeys { Enter, Down, Up, Right, Left, Cross, Circle, TOTAL };

/// One player's keys in the screens that have no character to read them: which went down at the last reading.
class MenuKeySlots {
public:
    /// `alsoBack` counts as the player's Back key.
    void Read(int player, bool alsoBack = false);
    void AbsorbKey(MMKeys key, bool held);
    bool IsPressed(MMKeys key) const { return keysPressed.at(static_cast<size_t>(key)); }

    bool Accept() const { return IsPressed(MMKeys::Cross) || IsPressed(MMKeys::Enter); }
    bool Back() const { return IsPressed(MMKeys::Circle); }
    /// -1 for Up, 1 for Down, else 0.
    int LineStep() const { return IsPressed(MMKeys::Up) ? -1 : IsPressed(MMKeys::Down) ? 1 : 0; }
    int SideStep() const { return IsPressed(MMKeys::Left) ? -1 : IsPressed(MMKeys::Right) ? 1 : 0; }

    /// For a frame without a reading.
    void ForgetPresses() { keysPressed = {}; }

private:
    std::array<bool, static_cast<size_t>(MMKeys::TOTAL)> keysPressed{}, keysStatuses{};
};
