#include "modes/challenges/cgm_missions_database.h"

#include "text/loc_mid.h"

using enum LocMID;

// scene, name, description, mission type, place on the board's map
// clang-format off
const std::vector<CGMMission> CGMMissionsDatabase::All = {
    {"MinesEntranceScalable", MM_CGM_MinesEntrance, "Mines Entrance",
     MM_CGM_MinesEntranceDesc, "Invaders are trying to capture Verera Mines. Again. You need to stop them!",
     MM_CGM_MissionType_Massacre, "Massacre", {164, -169}},
    {"MinesScalable", MM_CGM_Mines, "Verera Mines",
     MM_CGM_MinesDesc, "Help miners to get large shipment of eberen ore to the surface.",
     MM_CGM_MissionType_Escort, "Escort", {169, -163}},
    {"FarmsScalable", MM_CGM_Farm, "Farm",
     MM_CGM_FarmDesc, "Get 5 sacks of grain from the farm, which is controlled by enemies.",
     MM_CGM_MissionType_Gather, "Gather", {203, -203}},
    {"ZeruSiegeScalable", MM_CGM_ZeruSiege, "Rammer",
     MM_CGM_ZeruSiegeDesc, "Break into enemies' camp and destroy their supplies.",
     MM_CGM_MissionType_Sabotage, "Sabotage", {82, -30}},
    {"BeachRescueScalable", MM_CGM_Beach, "Beach",
     MM_CGM_BeachDesc, "You need to save captured Ijmers.",
     MM_CGM_MissionType_Rescue, "Rescue", {111, -176}},
    {"RandomForestEncounterScalable", MM_CGM_RandomLevel, "Supply Camp",
     MM_CGM_RandomLevelDesc, "You need to destroy enemy supply camp and requisite their supplies.",
     MM_CGM_MissionType_Massacre, "Massacre", {0, 0}},
    {"LevelBridgeScalable", MM_CGM_Bridge, "Bridge",
     MM_CGM_BridgeDesc, "You need to destroy the bridge used by enemies.",
     MM_CGM_MissionType_Sabotage, "Sabotage", {113, -59}},
    {"RandomForestSkirmishScalable", MM_CGM_SkirmishLevel, "War Camp",
     MM_CGM_SkirmishLevelDesc, "You need to destroy enemy war camp.",
     MM_CGM_MissionType_Massacre, "Massacre", {0, 0}},
    {"ZeruGatesScalable", MM_CGM_ZeruGates, "Zeru Gates",
     MM_CGM_ZeruGatesDesc, "Enemies are attacking Zeru's Gates! You need to defend them!",
     MM_CGM_MissionType_Defence, "Defence", {113, -30}},
    {"OldDudeScalable", MM_CGM_OldDude, "Old Hunter",
     MM_CGM_OldDudeDesc, "You need to make sure that old hunter is okay.",
     MM_CGM_MissionType_Rescue, "Rescue", {68, -129}},
    {"TavernScalable", MM_CGM_Tavern, "Tavern",
     MM_CGM_TavernDesc, "You need to capture an enemy commander!",
     MM_CGM_MissionType_Capture, "Capture", {218, -116}},
    {"LevelRuins01Scalable", MM_CGM_Assassination, "Old Temple",
     MM_CGM_AssassinationDesc, "You need to stop the mage who's trying to get into the Old Temple!",
     MM_CGM_MissionType_Assassination, "Assassination", {46, -111}},
    {"LevelElevatorScalable", MM_CGM_Elevator, "Elevator",
     MM_CGM_ElevatorDesc,
     "You need to ensure safe delivery of crates with artifacts from the Temple to the surface!",
     MM_CGM_MissionType_Defence, "Defence", {29, -91}},
    {"LevelShipScalable", MM_CGM_ShipScalable, "Enemy Ship",
     MM_CGM_ShipScalableDesc, "You need to try to capture enemies' frigate!",
     MM_CGM_MissionType_Massacre, "Massacre", {136, -206}},
};

const std::vector<CGMMission> CGMMissionsDatabase::Bosses = {
    {"CGMFireBossLevel", MM_CGM_Fireboss, "Pyromancer",
     MM_CGM_FirebossDesc, "Investigate what's going on in Fissir.",
     MM_CGM_MissionType_Boss, "Boss Encounter", {258, -208}},
    {"CGMShipScalableBoss", MM_CGM_Shipboss, "Carver",
     MM_CGM_ShipbossDesc, "Eliminate powerful mage - golem maker.",
     MM_CGM_MissionType_Boss, "Boss Encounter", {50, -144}},
    {"CGMHiddenTreeBoss", MM_CGM_Treeboss, "Swordsman",
     MM_CGM_TreebossDesc, "Eliminate one of the leaders of the invading army.",
     MM_CGM_MissionType_Boss, "Boss Encounter", {146, -128}},
};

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
    return Bosses[(std::max(stage, 1) - 1) % Bosses.size()];
}
