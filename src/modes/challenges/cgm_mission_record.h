#pragma once

#include <optional>

#include "modes/challenges/cgm_challenges.h"

enum class SaveFlags;

/// What the board sent the heroes out on. It goes from the camp to the mission's scene in player 1's save
/// variables, whose names and values are part of the save file and stay as they are.
struct CGMMissionRecord {
    static constexpr const char* VarLevel = "CGM.Level";
    static constexpr const char* VarChallenges = "CGM.Challenges";
    static constexpr const char* VarIndex = "CGM.Index";
    /// The island's map writes it too, for its tents, with digits of its own.
    static constexpr const char* VarLandscape = "CurrentLevelProceduralParameters";

    /// In `CGMMissionsDatabase::All()`; 0 for a stage boss.
    int Index = 0;
    /// 0 leaves it to the mission, which then takes the first hero's.
    int Level = 0;
    CGMChallenges Challenges = CGMChallenges::None;
    /// Where a random camp stands: 0 forest, 1 meadow, 2 beach or 3 sand. Only a random camp sets out with
    /// one; the other missions leave the variable as it was. A record read back always has one, what was last
    /// written there, which for any other mission need not be a landscape at all: an earlier camp's, or the
    /// code of one of the map's tents, such as 102.
    std::optional<int> Landscape;

    /// As the mission's scene finds it when it comes up.
    static CGMMissionRecord Read();
    /// The heroes leave the camp on this mission. The Adventure file written here is the one that a defeat
    /// goes back to: it holds the landscape, drawn at the board, but the level, challenges and index are only
    /// written after it.
    void SetOut(SaveFlags flags) const;
};
