#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

enum class LocMID : int;

/// Brings a position that has run off either end of a list back in at the other. 0 for an empty list.
constexpr int Wrapped(int position, size_t count) {
    const int size = static_cast<int>(count);
    return size == 0 ? 0 : (position % size + size) % size;
}

/// The text inside a colour tag.
std::string Colored(std::string_view text, Color color);

/// A text whose placeholders name this player's menu keys.
std::string MenuText(LocMID id, std::string_view english, int player);

/// The menus of a level.
namespace MenuSounds {
void Move();
void MoveLight();
void Select();
void Confirm();
}  // namespace MenuSounds

/// The main menu and the death screen, where each sound cuts off the one before.
namespace ScreenSounds {
void Move();
void Select();
void Laugh();
}  // namespace ScreenSounds
