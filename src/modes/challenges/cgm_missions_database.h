#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "modes/challenges/cgm_challenges.h"
#include "text/localization.h"

/// A mission of the Challenges mode. The board copies one from the catalogue and fills in the last fields.
struct CGMMission {
    /// The scene to load.
    std::string Levelname;
    LocMID LevelNameLoc{};  // MM_Empty
    std::string LevelNameAct;
    LocMID LevelDescLoc{};  // MM_Empty
    std::string LevelDescAct;
    LocMID MissionTypeLoc{};  // MM_Empty
    std::string MissionTypeAct;
    /// On the board's map. (0, 0) leaves the place to the board.
    Vec2 MissionCoordinates;

    /// In `CGMMissionsDatabase::All`; 0 for a stage boss.
    int Index = 0;
    int Level = 0;
    CGMChallenges Challenges = CGMChallenges::None;
};

/// How the board presents a challenge.
struct CGMChallengeDesc {
    CGMChallenges challenge;
    LocString title;
    LocString desc;
};

class CGMMissionsDatabase {
public:
    static const std::vector<CGMMission> All;
    static const std::vector<CGMMission> Bosses;
    /// In the order of their bits.
    static const std::vector<CGMChallengeDesc> Challenges;

    /// The bosses take turns, from stage 1 on.
    static const CGMMission& BossOfStage(int stage);
};
