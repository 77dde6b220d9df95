#pragma once

#include <array>
#include <map>
#include <vector>

#include "modes/challenges/scalable_npc.h"
#include "text/localization.h"

/// Limits on a pack's leader or on one of its companions.
// clang-format off
NAMED_ENUM(ScalFlags,
    None = 0,
    // Does not come as two, three or four of a kind in one draw.
    ForbidDbl2 = 1,
    ForbidDbl3 = 2,
    ForbidDbl4 = 4,
    // Never leads an elite pack.
    ForbidElite = 8,
    // Leads packs of three at most.
    ForbidFour = 16,
    ArenaOnly = 32);
// clang-format on
FLAG_OPERATORS(ScalFlags);

/// The waves in which an enemy appears. A wave's band (0 to 29) says how strong its enemies are, and its
/// group (0 to 2) how many come.
struct ScalableEnemyPackRollParams {
    int highTierMin;
    int highTierMax;
    int lowTierMin;
    int lowTierMax;

    bool Holds(int band, int group) const {
        return highTierMin <= band && band <= highTierMax && lowTierMin <= group && group <= lowTierMax;
    }
};

struct ScalableEnemyPackRollCompanion {
    ScalableNPC mNpc;
    ScalableEnemyPackRollParams mParams;
    ScalFlags mFlags;
};

/// A kind of enemy that can lead a pack, and who may follow it.
struct ScalableEnemyPackRoll {
    ScalableNPC mNpc;
    ScalableEnemyPackRollParams mParams;
    ScalFlags mFlags;
    std::vector<ScalableEnemyPackRollCompanion> possibleCompanions;
};

/// Draws the enemy packs of the Challenges mode and the endless arena.
class ScalableEnemyPackRolls {
public:
    static constexpr int NUM_GROUPS = 3;
    /// Added to the kind of an elite pack's leader.
    static constexpr int ELITE_MARK = 1000;
    /// No roll gives a pack of more fighters.
    static constexpr size_t LARGEST_PACK = 4;

    /// The leaders in the order of the draw, read from content the first time a pack is drawn.
    static const std::vector<ScalableEnemyPackRoll>& All();
    /// Reads the leaders afresh; throws a ContentError that names the file and line of a faulty row.
    static std::vector<ScalableEnemyPackRoll> Load();
    /// By the group of a wave, how many follow its leader: the weights of one, two and three.
    using FollowerWeights = std::array<std::array<int, 3>, NUM_GROUPS>;
    static const FollowerWeights& Followers();
    static FollowerWeights LoadFollowers();
    static const std::map<ScalableNPC, LocString> AllNames;

    /// Two to four `ScalableNPC` values for a band and a group, leader first; at most three with
    /// `eliteForce`.
    static std::vector<int> Roll(int highWave, int lowWave, bool eliteForce);
    /// 1, 2 or 3, by these weights.
    static int DrawSpotsByChances(int per1, int per2, int per3);
    static const LocString& GetName(ScalableNPC kind) { return AllNames.at(kind); }
};
