/*
 * Reads the recorded progress to tell where the story goes on and whether the heroes are strong
 * enough for it. Next goes through the road in order and the first unfinished step wins. NextFight
 * narrows that answer to scenes with enemies, and LagsBehind holds the scene's tier against the
 * lowest hero level. Nothing is cached, so progress made between two calls shows in the second.
 */
#include "lab/bot/main_road.h"

#include "core/save/persistence.h"
#include "engine/resources/content.h"
#include "levels/opening/ls_town_script.h"

namespace MainRoad {

namespace {

/// Turned back by the bridge's golem, they ask the healer, who sends them under the ruins for a way through.
std::string_view TowardsTheBridge() {
    // Asked first: the variable may still hold 2 when the ruins are done, and would send them back
    // there.
    if (IsRetired("Ruins01")) return "LevelBridge";
    const float heard = Persistence::GetVar(LS_Town_Script::sRovadodoKnows);
    if (heard == 1) return VILLAGE;
    if (heard == 2) return "LevelRuins01";
    return "LevelBridge";
}

/// A level behind the tier is fair: the scene's own enemies make up the rest.
constexpr int LEVELS_SHORT_ALLOWED = 1;

}  // namespace

bool IsRetired(std::string_view location) {
    return Persistence::GetVar(fmt::format("Map.Deactivate.{}", location)) > 0;
}

std::string_view Next() {
    using Town = LS_Town_Script;
    if (!IsRetired("RansackedCaravan")) return "ForestEncounter01";
    if (Town::GetTownStage() < Town::TownStage::OreFound) return "MinesEntrance";
    const Town::SmithStage smith = Town::GetSmithStage();
    const Town::WitchStage healer = Town::GetWitchStage();
    if (healer == Town::WitchStage::AwaitsRoots) return DIDAVU_TREE;
    // An open errand outranks the outpost and the bridge, so it calls the heroes back to the
    // village first.
    if (smith == Town::SmithStage::OreFound || smith == Town::SmithStage::WeaponReady ||
        healer == Town::WitchStage::NeedsHelp || healer == Town::WitchStage::RootsFound) {
        return VILLAGE;
    }
    if (!IsRetired("outpost1")) return "ForestEncounter02";
    if (!IsRetired("BridgeLevel")) return TowardsTheBridge();
    if (!IsRetired("Ruins02")) return "LevelTemple";
    return "ZeruEntrance";
}

std::string_view NextFight() {
    const std::string_view next = Next();
    // The empty name gets tier 0 from TierOf, so LagsBehind is false while an errand comes next.
    if (next == VILLAGE || next == DIDAVU_TREE) return {};
    if (next == "LevelBridge" && !IsRetired("Ruins01")) return "LevelRuins01";
    return next;
}

int TierOf(std::string_view scene) {
    if (scene.empty() || !Content::Exists("scenes", scene)) return 0;
    const ContentNode& tier = Content::Load("scenes", scene)["root"]["LevelSettings"]["LevelTier"];
    return tier.IsScalar() ? std::stoi(tier.Text()) : 0;
}

int LowestLevel() {
    int lowest = Persistence::GetPData(0)->charLevel;
    for (int player = 1; player < Persistence::GetNumPlayers(); ++player)
        lowest = std::min(lowest, Persistence::GetPData(player)->charLevel);
    return lowest;
}

bool LagsBehind() {
    const int tier = TierOf(NextFight());
    // With a tier of 8, level 7 is enough and level 6 lags.
    return tier > 0 && LowestLevel() < tier - LEVELS_SHORT_ALLOWED;
}

}  // namespace MainRoad
