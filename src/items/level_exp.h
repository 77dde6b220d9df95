#pragma once

#include <string>

/// The experience table. Experience is counted within the current level.
class LevelExp {
public:
    /// What it takes to rise from the level below to `lvl`.
    static int GetExpForLvl(int lvl);
    /// "current/needed", as in "950/1.1k".
    static std::string GenString(int currentExp, int charLevel);
    /// In thousands, rounded up to one decimal: "12.4k".
    static std::string GetNot(int exp);
};
