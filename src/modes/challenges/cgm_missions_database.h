#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "modes/challenges/cgm_challenges.h"
#include "text/localization.h"

/// A random camp is played in one of four landscapes, which the board rolls when it offers the mission; its
/// marker stands on the map where that landscape is.
NAMED_ENUM(CGMMissionKind, Fixed, SupplyCamp, WarCamp);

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
    CGMMissionKind Kind = CGMMissionKind::Fixed;

    /// In `CGMMissionsDatabase::All()`; 0 for a stage boss.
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
    struct Catalogue {
        std::vector<CGMMission> missions;
        std::vector<CGMMission> bosses;
    };

    /// The board's missions and the stage bosses, read from content the first time they are needed.
    static const std::vector<CGMMission>& All();
    static const std::vector<CGMMission>& Bosses();
    /// Reads them afresh; throws a ContentError that names the file and line of a faulty row.
    static Catalogue Load();
    /// Logs each mission and boss whose scene is missing, with its file and line: the board would offer it,
    /// and it would fail to load.
    static void CheckScenes();
    /// In the order of their bits.
    static const std::vector<CGMChallengeDesc> Challenges;

    /// The bosses take turns, from stage 1 on.
    static const CGMMission& BossOfStage(int stage);
};
