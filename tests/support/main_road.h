#pragma once

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

/// Where the story bot may turn off the main road on the map to catch up with it: the village's smith, whose
/// gambles bring the heroes' gear up to the road, and the places where they gain the levels that it asks.
inline const std::set<std::string> DETOURS = {"GlobalMap", "FriendlyTown", "RandomForestEncounter",
                                              "LevelShip", "Rivur",        "Rivur02"};

/// The visits that follow `road` in its order, and the others, which are turns off it.
inline std::pair<std::vector<std::string>, std::vector<std::string>> SplitOffTheRoad(
    const std::vector<std::string>& visited, const std::vector<std::string>& road) {
    std::pair<std::vector<std::string>, std::vector<std::string>> split;
    for (const std::string& scene : visited) {
        const bool onTheRoad = split.first.size() < road.size() && road[split.first.size()] == scene;
        (onTheRoad ? split.first : split.second).push_back(scene);
    }
    return split;
}

/// The road in its order, and only detours besides.
inline void ExpectTheRoad(const std::vector<std::string>& visited, const std::vector<std::string>& road) {
    const auto [followed, detours] = SplitOffTheRoad(visited, road);
    EXPECT_EQ(followed, road);
    for (const std::string& scene : detours) EXPECT_TRUE(DETOURS.contains(scene)) << scene;
}
