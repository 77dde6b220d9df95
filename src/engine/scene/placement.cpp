/*
 * Expands a row or a scatter node into a list of placements. PlaceRow and PlaceScatter check their
 * own keys and hand Place a function that yields positions, while Place reads the settings both
 * share. One generator makes the random draws of a node, so the same content gives the same
 * layout.
 */
#include "engine/scene/placement.h"

#include "engine/base/random.h"
#include "engine/resources/read.h"

namespace {

constexpr int MAX_PLACEMENTS = 20000;

template <class PositionOf>
std::vector<Placement> Place(const ContentNode& node, int count, Vec2 defaultTurn, PositionOf positionOf) {
    if (count < 0 || count > MAX_PLACEMENTS) node.Fail("places an unreasonable number of objects");
    const ContentNode& of = node.Require("of");
    // A single scalar is treated as a list of one, so the loop below needs no second case.
    const std::span<const ContentNode> choices = of.IsScalar() ? std::span(&of, 1) : of.Items();
    if (choices.empty()) of.Fail("expected something to place");
    const Vec2 turn = ReadOr(node["turn"], defaultTurn);
    const Vec2 scale = ReadOr(node["scale"], Vec2(1));

    // Nodes without a seed start from 0, so two alike ones get the same layout.
    RandomGenerator random(ReadOr(node["seed"], 0));
    std::vector<Placement> placements;
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, which fixes the order of draws: choice, position, turn,
        // scale. Reordering them changes existing layouts.
        placements.push_back({&choices[random.Range(0, static_cast<int>(choices.size()))],
                              positionOf(i, random), random.Range(turn.x, turn.y),
                              random.Range(scale.x, scale.y)});
    }
    return placements;
}

}  // namespace

std::vector<Placement> PlaceRow(const ContentNode& row) {
    row.AllowKeys({"of", "from", "to", "every", "jitter", "turn", "scale", "seed", "each"});
    const Vec3 from = ReadAs<Vec3>(row.Require("from"));
    const Vec3 to = ReadAs<Vec3>(row.Require("to"));
    const Vec3 jitter = ReadOr(row["jitter"], Vec3(0));
    const float every = ReadAs<float>(row.Require("every"));
    if (every <= 0) row["every"].Fail("expected a distance above 0");

    // A row that is a whole number of gaps long ends with an object.
    const int count = FloorToInt(Distance(from, to) / every + 1.001f);
    // With the ends 10 apart and `every` 2.5, the count is floor(4 + 1.001) = 5, at 0, 2.5, 5, 7.5
    // and 10. With 9 apart it is floor(4.601) = 4, ending at 7.5.
    return Place(row, count, Vec2(0), [&](int index, RandomGenerator& random) {
        // Drawn even when the jitter is zero, so adding jitter leaves the choices and turns as
        // they were.
        const Vec3 shift{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        return from + Normalized(to - from) * (every * index) + shift * jitter;
    });
}

std::vector<Placement> PlaceScatter(const ContentNode& scatter) {
    scatter.AllowKeys({"of", "area", "y", "count", "turn", "scale", "seed", "each"});
    const auto corners = ReadAs<std::array<Vec2, 2>>(scatter.Require("area"));
    const Vec2 y = ReadOr(scatter["y"], Vec2(0));
    return Place(scatter, ReadAs<int>(scatter.Require("count")), {0, 360}, [&](int, RandomGenerator& random) {
        // The second number of a corner is a z, not a height.
        return Vec3{random.Range(corners[0].x, corners[1].x), random.Range(y.x, y.y),
                    random.Range(corners[0].y, corners[1].y)};
    });
}
