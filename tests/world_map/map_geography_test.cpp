#include "engine/physics/collider.h"
#include "lab/bot/map_survey.h"
#include "world_map/map_test.h"

namespace {

using Names = std::set<std::string>;

class MapGeography : public MapTest {
protected:
    /// The zones that can be used by a walker who needs so much room.
    static Names Reachable(float clearance, float cell) {
        const MapSurvey survey(PawnPlace(), clearance, cell);
        EXPECT_FALSE(survey.Leaks());
        Names names;
        for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>(Search::IncludeInactive)) {
            const float reach = zone->GetComponent<SphereCollider>()->GetRadius() + clearance;
            if (!zone->EventOnActivate.empty() &&
                !survey.WayTo(Vec2(zone->Object().Position()), reach).empty())
                names.insert(zone->Object().name);
        }
        return names;
    }
};

TEST_F(MapGeography, EachVictoryOpensItsPartOfTheIslandAndNoMore) {
    const std::vector<std::pair<std::string, Names>> stages{
        {"nothing",
         {"Village", "Caravan", "Shore Wall", "Tavern", "Battleship", "Rivur", "Library", "Didavu", "Tent0",
          "Tent1", "Tent2", "Stash", "Flotsam", "Cliff Chest"}},
        {"RansackedCaravan", {"Mines", "Outpost", "Old Hunter", "Great Tree", "Tent3", "Miners' Chest"}},
        {"outpost1", {"Ruins", "Bridge", "Second Caravan", "Tent4", "Tent5", "Tent6", "Ruin Chest"}},
        {"BridgeLevel", {"Temple", "Zeru", "Altar", "Loggers", "Tent7", "Tent8", "Tent9", "Pilgrims' Chest"}},
        {"questTentsPath", {"Well"}},
    };
    Names open;
    for (const auto& [won, opened] : stages) {
        SCOPED_TRACE(won);
        Persistence::SetVar("Map.Deactivate." + won, 1);
        EnterMap();
        open.insert(opened.begin(), opened.end());
        // The ways are wider than the pawn, and the walls stop something thinner.
        EXPECT_EQ(Reachable(0.55f, 0.4f), open);
        EXPECT_EQ(Reachable(0.25f, 0.25f), open);
    }
}

TEST_F(MapGeography, ZonesDoNotOverlap) {
    EnterMap();
    const auto zones = World::FindComponents<MapTrigger>(Search::IncludeInactive);
    const float pawnWidth = 2 * Pawn().GetComponent<SphereCollider>()->GetRadius();
    for (size_t i = 0; i < zones.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const GameObject &a = zones[i]->Object(), &b = zones[j]->Object();
            EXPECT_GT(Distance(a.Position(), b.Position()),
                      a.GetComponent<SphereCollider>()->GetRadius() +
                          b.GetComponent<SphereCollider>()->GetRadius() + pawnWidth)
                << a.name << " and " << b.name;
        }
    }
}

TEST_F(MapGeography, ARoadBlockStopsThePawnUntilItIsWon) {
    for (const bool won : {false, true}) {
        Persistence::SetVar("Map.Deactivate.outpost1", won ? 1 : 0);
        EnterMap();
        StandAt("Outpost");
        pad.Tilt(0, 1);
        RunSeconds(1);
        pad.ReleaseAll();
        EXPECT_EQ(PawnPlace().y > PlaceOf("Outpost").y + 1, won);
    }
}

}  // namespace
