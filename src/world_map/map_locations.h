#pragma once

#include <array>
#include <string_view>

/// Where a zone's `EventOnActivate` leads.
struct MapLocation {
    std::string_view handler;
    std::string_view scene;
    /// From 1, for the places that can be played again and again.
    int repeatableNumber = 0;
};

inline constexpr std::string_view ZERU_HANDLER = "LevelZeru";
inline constexpr auto MAP_LOCATIONS = std::to_array<MapLocation>({
    {"FisherVillageEvent", "FriendlyTown"},
    {"MinesEvent", "MinesEntrance"},
    {"RansackedCaravanEvent", "ForestEncounter01"},
    {"Outpost1Event", "ForestEncounter02"},
    {"RansackedCaravan2Event", "ForestEncounter03"},
    {"BridgeLevelEvent", "LevelBridge"},
    {"LevelRuins01", "LevelRuins01"},
    {"LevelTemple", "LevelTemple"},
    {"HiddenTreeEvent", "HiddenTree"},
    {"OldDudeEvent", "OldDude"},
    {"ShoreBattleEvent", "ShoreBattle"},
    {ZERU_HANDLER, "ZeruEntrance"},
    {"TentsEvent", "TentsQuestLevel"},
    {"AltarEvent", "AltarLevel"},
    {"LibraryEvent", "Library", 1},
    {"TavernEvent", "Tavern", 2},
    {"ShipEvent", "LevelShip", 3},
    {"RivurEvent", "Rivur", 4},
    {"ZeruSiegeEvent", "ZeruSiegeSet", 5},
});

/// The handlers "EventTent00" to "EventTent09" all lead to this scene.
inline constexpr std::string_view TENT_SCENE = "RandomForestEncounter";
inline constexpr std::string_view TENT_HANDLER = "EventTent";
/// For each tent: hundreds are the kind of boss, tens the difficulty, units the landscape.
inline constexpr std::array TENT_PARAMETERS{0, 1, 102, 12, 110, 211, 21, 123, 220, 133};
