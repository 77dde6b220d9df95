#pragma once

#include <string>

/// The experience table. Experience is counted within the current level.
class LevelExp {
public:
    /// The highest level: far beyond what play reaches, and low enough that the sums and products of levels,
    /// experience and the stats that grow with them cannot overflow.
    static constexpr int MAX_LEVEL = 100'000;

    /// What it takes to rise from the level below to `lvl`, which is taken into the range of levels.
    static int GetExpForLvl(int lvl);
    /// "current/needed", as in "950/1.1k".
    static std::string GenString(int currentExp, int charLevel);
    /// In thousands, rounded up to one decimal: "12.4k".
    static std::string GetNot(int exp);
};
