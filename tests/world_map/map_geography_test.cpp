/*
 * Loads the world map with chosen victories in the record and checks where a walker can get to,
 * how far the zones lie apart and what blocks the way. Reachability is worked out by a MapSurvey
 * that starts at the pawn's place, while the blocking tests set the real pawn down and push it
 * with the pad. A test that depends on a victory writes its "Map.Deactivate." variable first and
 * calls EnterMap afterwards, which loads the scene anew.
 */
#include "engine/physics/collider.h"
#include "lab/bot/map_survey.h"
#include "world_map/map_test.h"

namespace {

using Names = std::set<std::string>;

class MapGeography : public MapTest {
protected:
    /// The zones that can be used by a walker who needs so much room.
    static Names Reachable(float clearance, float cell) {
        // The survey starts where the pawn stands, so EnterMap must have run before this.
        const MapSurvey survey(PawnPlace(), clearance, cell);
        EXPECT_FALSE(survey.Leaks());
        Names names;
        for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>(Search::IncludeInactive)) {
            // A walker touches a zone once its own edge meets the zone's edge: for a zone of
            // radius 1 and a clearance of 0.55, a way that ends 1.55 from the centre is near
            // enough.
            const float reach = zone->GetComponent<SphereCollider>()->GetRadius() + clearance;
            // A trigger without an activation event is left out, so the expected sets need not
            // list it. Inactive zones are searched too and do count.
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
    // The victories add up: no round takes back an earlier one, so "BridgeLevel" is tested with
    // "RansackedCaravan" and "outpost1" still won. The sets are compared for equality, so a place
    // that opens too early fails just like one that stays shut.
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
        // Stopping below i takes each pair once and never compares a zone with itself.
        for (size_t j = 0; j < i; ++j) {
            const GameObject &a = zones[i]->Object(), &b = zones[j]->Object();
            // The gap between two edges must be wider than the pawn, or it could touch both zones
            // at once. With zones of radius 1 and a pawn of radius 0.5, the centres must be more
            // than 3 apart.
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
        // More than one unit north of the place counts as through. Comparing with `won` checks
        // both ways: blocked before the victory, free after it.
        EXPECT_EQ(PawnPlace().y > PlaceOf("Outpost").y + 1, won);
    }
}

TEST_F(MapGeography, WhatStandsInTheOpenStopsThePawnUntilItsPlaceIsWon) {
    constexpr Vec2 NORTH{0, 1}, SOUTH{0, -1}, EAST{1, 0};
    // Each thing of this kind that the land draws, or a place's own part, and the way the pawn walks into it.
    const struct {
        const char* thing;
        Vec2 heading;
        // Empty for a thing drawn by the land. Otherwise the thing is a child of this place, and
        // winning `retiredBy` must clear it away.
        const char* place = "";
        const char* retiredBy = "";
    } cases[] = {
        {"blossom", EAST},
        {"fence", SOUTH},
        {"palisade", SOUTH},
        {"broken_wall", NORTH},
        {"crates", NORTH},
        {"Tent", NORTH, "Tent1", "tent01"},
        {"Carts", NORTH, "Second Caravan", "RansackedCaravan2"},
    };
    const auto passes = [&](Vec2 thing, Vec2 heading) {
        // With a thing at (10, 5) and a heading north, the pawn starts at (10, 3.5). Its z is
        // kept, since the map is walked in x and y.
        const Vec2 start = thing - 1.5f * heading;
        Pawn().Object().SetPosition({start.x, start.y, Pawn().Object().Position().z});
        RunSteps(3);
        pad.Tilt(heading.x, heading.y);
        // Far enough to pass it by a unit, and no further.
        RunSeconds(0.5f);
        pad.ReleaseAll();
        const Vec2 walked = PawnPlace() - thing;
        // Stopped, it may slide round the thing instead, but never through it.
        return glm::dot(walked, heading) > 0.5f &&
               std::abs(glm::dot(walked, Vec2(heading.y, -heading.x))) < 0.5f;
    };
    Persistence::SetVar("Map.Deactivate.outpost1", 1);
    for (const auto& [thing, heading, place, retiredBy] : cases) {
        for (const bool won : {false, true}) {
            // What the land draws has no victory to clear it, so one round is enough.
            if (!*place && won) continue;
            SCOPED_TRACE(fmt::format("{}{}", thing, won ? ", won" : ""));
            if (*place) Persistence::SetVar(fmt::format("Map.Deactivate.{}", retiredBy), won ? 1 : 0);
            EnterMap();
            if (*place) {
                EXPECT_EQ(passes(Vec2(Place(place)->FindChild(thing)->Position()), heading), won);
                continue;
            }
            int found = 0;
            for (const Ref<GameObject>& drawn : World::Find("land")->Children()) {
                if (drawn->name != thing) continue;
                ++found;
                // The land's children are laid out in its local x and z, so local z serves as the
                // map's y: (4, 0, 7) stands at (4, 7).
                const Vec3 at = drawn->LocalPosition();
                EXPECT_FALSE(passes({at.x, at.z}, heading)) << "at " << at.x << ", " << at.z;
            }
            // Without this, a thing that is missing or renamed would pass with nothing tried.
            EXPECT_GT(found, 0);
        }
    }
}

}  // namespace
