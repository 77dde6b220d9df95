#pragma once

#include <string>

enum class MenuKey;

/// The cheats of the menu page: eight presses of Left and Right in a certain order.
class HiddenSequences {
public:
    void Press(MenuKey key);

private:
    /// The last presses, as "L" and "R".
    std::string keys;
};
