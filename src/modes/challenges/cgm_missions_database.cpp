// The missions are content (tables/missions.yaml); the challenges, which the code applies, stay here.

#include "modes/challenges/cgm_missions_database.h"

#include "core/table_rows.h"
#include "engine/base/log.h"
#include "engine/resources/content.h"
#include "engine/resources/content_check.h"
#include "engine/resources/content_table.h"
#include "engine/scene/world.h"
#include "text/loc_mid.h"

using enum LocMID;

namespace {

/// A mission as the table writes it.
struct MissionRow {
    std::string scene;
    // Stays Fixed unless the row says otherwise; `ReadMissions` leaves this key out of the list it
    // hands to `ReadRow`.
    CGMMissionKind kind = CGMMissionKind::Fixed;
    Vec2 map;
    LocString name;
    LocString missionType;
    LocString description;

    // The table's key is `type` while the member is `missionType`, so that one is bound by an
    // explicit name; the others go by their member names.
    static void Describe(TypeInfo<MissionRow>& type) {
        type.Fields(MEMBER(scene), MEMBER(kind), MEMBER(map), MEMBER(name),
                    NameMember("type", &MissionRow::missionType), MEMBER(description));
    }
};

// Turns the rows of one list into missions in file order, which `BossOfStage` relies on for the
// bosses. Index, Level and Challenges keep their defaults here, since the board fills them in on
// its own copy.
std::vector<CGMMission> ReadMissions(const ContentNode& list) {
    std::vector<CGMMission> missions;
    for (const ContentNode& node : list.Items()) {
        const MissionRow row = ReadRow<MissionRow>(node, {"scene", "map", "name", "type", "description"});
        CGMMission& mission = missions.emplace_back();
        mission.Levelname = row.scene;
        mission.LevelNameLoc = row.name.l;
        mission.LevelNameAct = row.name.s;
        mission.LevelDescLoc = row.description.l;
        mission.LevelDescAct = row.description.s;
        mission.MissionTypeLoc = row.missionType.l;
        mission.MissionTypeAct = row.missionType.s;
        mission.MissionCoordinates = row.map;
        mission.Kind = row.kind;
    }
    return missions;
}

// The callback only has to force the load; the result stays in the static inside `Loaded`.
const ContentTable missionTable("missions", [] { CGMMissionsDatabase::All(); });

const ContentCheck missionSceneCheck("mission scenes", CGMMissionsDatabase::CheckScenes);

// The catalogue is built on the first call and then kept, so references handed out by `All` and
// `Bosses` stay valid while the program runs. If `Load` throws, the static counts as not
// initialised and the next call reads the file again.
const CGMMissionsDatabase::Catalogue& Loaded() {
    static const CGMMissionsDatabase::Catalogue catalogue = CGMMissionsDatabase::Load();
    return catalogue;
}

}  // namespace

const std::vector<CGMMission>& CGMMissionsDatabase::All() {
    return Loaded().missions;
}

const std::vector<CGMMission>& CGMMissionsDatabase::Bosses() {
    return Loaded().bosses;
}

CGMMissionsDatabase::Catalogue CGMMissionsDatabase::Load() {
    const ContentNode& file = LoadTable("missions");
    file.AllowKeys({"missions", "bosses"});
    // Braces evaluate from left to right, so the missions are read before the bosses and a fault
    // among the missions is the one reported.
    Catalogue catalogue{ReadMissions(file.Require("missions")), ReadMissions(file.Require("bosses"))};
    // The board offers three different missions, and each stage has its boss.
    if (catalogue.missions.size() < 3) file["missions"].Fail("expected three missions at least");
    // `BossOfStage` divides by the number of bosses, so an empty list must not get past this
    // point.
    if (catalogue.bosses.empty()) file["bosses"].Fail("expected a boss at least");
    return catalogue;
}

// Logs and carries on, unlike `Load`, so one run reports each missing scene in both lists.
void CGMMissionsDatabase::CheckScenes() {
    // Read from the file rather than the rows, which do not keep their lines.
    for (const char* list : {"missions", "bosses"}) {
        for (const ContentNode& row : LoadTable("missions")[list].Items()) {
            const ContentNode& scene = row["scene"];
            if (!World::SceneExists(scene.Text()))
                Log::Error("{}: scene: there is no scene called {}", scene.Where().Text(), scene.Text());
        }
    }
}

// clang-format off
const std::vector<CGMChallengeDesc> CGMMissionsDatabase::Challenges = {
    {CGMChallenges::NoHeal, {MM_CGM_Challenge1, "Bitter Medicine"},
     {MM_CGM_Challenge1Desc, "All healing now deals dmg instead"}},
    {CGMChallenges::NoSignatures, {MM_CGM_Challenge2, "Blood Price"},
     {MM_CGM_Challenge2Desc, "Superstrikes now cost 10% of your single healthbar"}},
    {CGMChallenges::EnemiesDoubleTough, {MM_CGM_Challenge3, "Thick Hides"},
     {MM_CGM_Challenge3Desc, "Enemies have 1.5x more health"}},
    {CGMChallenges::Confusion, {MM_CGM_Challenge4, "Confusion"},
     {MM_CGM_Challenge4Desc, "From time to time left and right directions get swapped"}},
    {CGMChallenges::Untouchable, {MM_CGM_Challenge5, "Untouchable"},
     {MM_CGM_Challenge5Desc, "You deal 50% more damage, but receieve 1000% more dmg"}},
};
// clang-format on

const CGMMission& CGMMissionsDatabase::BossOfStage(int stage) {
    // Stages below 1 count as stage 1. With three bosses, stage 1 gives index 0, stage 3 gives
    // index 2 and stage 4 starts over at index 0.
    return Bosses()[(std::max(stage, 1) - 1) % Bosses().size()];
}
