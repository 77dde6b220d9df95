#pragma once

#include <array>
#include <string>

#include "items/equipment_types.h"

enum class LocMID : int;

constexpr int MAX_RARITY = 3;
/// The strongest bracket of a rolled stat.
constexpr int TOP_BRACKET = 2;
/// The catalogues end at this tier; only the Challenges mode rolls above it.
constexpr int MAX_STORY_TIER = 30;

/// A piece of equipment that a player can own. Descriptors are held by `std::shared_ptr`: a save keeps
/// two slots that hold the same piece sharing it.
struct AbstractFullDesc {
    virtual ~AbstractFullDesc() = default;

    /// Whether the game can use this piece. One read from a damaged save may not be.
    virtual bool IsValid() const = 0;
};

/// What the rows of the three catalogues have in common.
struct AbstractSubtype {
    int TierMin;
    int TierMax;
    /// A sprite under "Icons/Items/".
    std::string IconPath;
    std::string ModelPath;
    std::string BasicName;
    LocMID BasicNameMID;

    bool DropsAt(int tier) const { return TierMin <= tier && tier <= TierMax; }
    std::string LocalizedName() const;
};

/// The range of a rolled stat, cut into three brackets. Bracket b runs from just above `Values[b]` up to
/// `Values[b + 1]`.
struct RollAttr {
    std::array<int, 4> Values{};

    constexpr RollAttr() = default;
    constexpr RollAttr(int a, int b, int c, int d = 0) : Values{a, b, c, d} {}

    int Sample(int rating) const;
    bool IsNonZero() const { return Values[0] != 0 || Values[1] != 0 || Values[2] != 0; }
};
