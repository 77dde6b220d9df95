#pragma once

#include <string_view>

/// The story's road as the bot follows it from the map, and whether the heroes are ready for what comes next.
namespace MainRoad {

inline constexpr std::string_view VILLAGE = "FriendlyTown";
/// The zone where the healer's roots are dug, which leads to no scene.
inline constexpr std::string_view DIDAVU_TREE = "didavutree";

/// Whether the map's place of that name has been done with.
bool IsRetired(std::string_view location);
/// Where the story goes on from the map: a scene, or the zone of the healer's roots.
std::string_view Next();
/// The next scene of the road whose enemies the heroes must beat; none while the village or the roots come
/// first. The bridge's golem only turns them back on their first visit, so then it is the ruins.
std::string_view NextFight();
/// The tier that a scene's settings give its enemies and loot; 0 for a scene that gives none.
int TierOf(std::string_view scene);
/// The lower of the heroes' levels.
int LowestLevel();
/// Whether a hero is more than a level short of the next fight's tier.
bool LagsBehind();

}  // namespace MainRoad
