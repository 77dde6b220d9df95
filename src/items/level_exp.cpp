/*
 * Computes the experience that each level needs and formats it for display, from a table up to
 * level 30 and a straight line above it.
 */
#include "items/level_exp.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr std::array Val = {
      0,
    100, 120, 140, 160, 180, 200, 220, 240, 260, 280,
    300, 320, 340, 360, 380, 400, 420, 440, 460, 480,
    500, 520, 540, 560, 580, 700, 750, 800, 850, 900,
};
// clang-format on

std::string Compact(int exp) {
    // Below 1000 the exact number is kept, as rounding up would show 950 as "1k".
    return exp < 1000 ? std::to_string(exp) : LevelExp::GetNot(exp);
}

}  // namespace

int LevelExp::GetExpForLvl(int lvl) {
    lvl = std::clamp(lvl, 0, MAX_LEVEL);
    // Level 30 needs 900 from the table, level 31 needs 50 * 31 - 500 = 1050.
    return lvl < std::ssize(Val) ? Val[lvl] : 50 * lvl - 500;
}

std::string LevelExp::GenString(int currentExp, int charLevel) {
    return Compact(currentExp) + "/" + Compact(GetExpForLvl(charLevel + 1));
}

std::string LevelExp::GetNot(int exp) {
    // Works in hundreds, rounded up: 12340 gives 124, shown as "12.4k"; 2000 gives 20, shown as
    // "2k".
    const int hundreds = exp / 100 + (exp % 100 > 0 ? 1 : 0);
    const std::string decimal = hundreds % 10 == 0 ? "" : "." + std::to_string(hundreds % 10);
    return std::to_string(hundreds / 10) + decimal + "k";
}
