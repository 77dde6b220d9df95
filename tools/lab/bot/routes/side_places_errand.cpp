/*
 * Picks a detour on the world map by filtering and ranking the map's trigger zones. Each zone must
 * pass the cheap checks first, on its handler, its openness and its advice text, before the survey
 * is asked for a way to it. The advice text supplies both the level to rank by and the armour or
 * shields that the heroes' weapons must pierce. Nothing is kept between calls, so each call judges
 * afresh.
 */
#include "lab/bot/routes/side_places_errand.h"

#include <charconv>

#include "core/save/persistence.h"
#include "engine/physics/collider.h"
#include "items/weapon_full_desc.h"
#include "lab/bot/main_road.h"
#include "lab/bot/map_survey.h"
#include "world_map/map_locations.h"
#include "world_map/map_trigger.h"

namespace {

/// The places whose fights can be had for the experience alone: the camps, the battleship and Rivur.
constexpr std::string_view HANDLERS[] = {"ShipEvent", "RivurEvent"};

bool GivesExperience(const MapTrigger& zone) {
    return zone.EventOnActivate.starts_with(TENT_HANDLER) ||
           std::ranges::find(HANDLERS, zone.EventOnActivate) != std::end(HANDLERS);
}

// One hero without a weapon, without rolled parameters or with a zero roll is enough to fail the
// whole party.
bool EveryWeaponHas(WeaponAttribute piercing) {
    for (int player = 0; player < Persistence::GetNumPlayers(); ++player) {
        const std::shared_ptr<WeaponFullDesc> weapon = Persistence::GetPData(player)->GetCurrentWeaponDesc();
        if (!weapon || !weapon->RollableParams || weapon->RollableParams->Get(piercing) == 0) return false;
    }
    return true;
}

/// The level that the map recommends, if the heroes' weapons pierce what it says its enemies wear.
std::optional<int> FitTier(std::string_view advice) {
    int tier = 0;
    // The number must open the text: "12 Armor" gives 12 and leaves " Armor" to search, while
    // empty text or a leading space fails and rules the place out.
    const auto [end, failed] = std::from_chars(advice.data(), advice.data() + advice.size(), tier);
    if (failed != std::errc()) return std::nullopt;
    const std::string_view needs = advice.substr(end - advice.data());
    if (needs.find("Armor") != std::string_view::npos && !EveryWeaponHas(WeaponAttribute::DmgToArmor))
        return std::nullopt;
    if (needs.find("Shields") != std::string_view::npos && !EveryWeaponHas(WeaponAttribute::DmgToShields))
        return std::nullopt;
    return tier;
}

bool IsOpen(const MapTrigger& zone) {
    const Ref<Collider> collider = zone.GetComponent<Collider>();
    return zone.Object().ActiveInHierarchy() && collider && collider->Enabled() &&
           (zone.objID.empty() || !MainRoad::IsRetired(zone.objID));
}

}  // namespace

Ref<MapTrigger> SidePlacesErrand::Pick(const MapSurvey& survey, float reach, std::vector<Vec2>& way) {
    if (!MainRoad::LagsBehind()) return {};
    const int ceiling = MainRoad::TierOf(MainRoad::NextFight());
    const int fair = MainRoad::LowestLevel() + 1;
    // Fit places first, the hardest of them; then the easiest of the rest; then the shorter way.
    const auto rank = [&](int tier, size_t steps) {
        // The smallest tuple wins, and false sorts before true. With fair at 10, tiers 8, 10, 11
        // and 12 rank as 10, 8, 11, 12.
        return std::tuple(tier > fair, tier <= fair ? -tier : tier, steps);
    };
    Ref<MapTrigger> best;
    std::tuple<bool, int, size_t> bestRank;
    for (const Ref<MapTrigger>& zone : World::FindComponents<MapTrigger>()) {
        if (!GivesExperience(*zone) || !IsOpen(*zone)) continue;
        const std::optional<int> tier = FitTier(zone->DifficultyDesc);
        if (!tier || *tier > ceiling) continue;
        std::vector<Vec2> there = survey.WayTo(Vec2(zone->Object().Position()), reach);
        if (there.empty()) continue;
        const auto ranked = rank(*tier, there.size());
        // Without the test of best, the zeroed bestRank would beat every unfit place. A full tie
        // keeps the zone found first.
        if (best && ranked >= bestRank) continue;
        best = zone;
        bestRank = ranked;
        // Written only along with best, so the caller's way stays untouched when no zone is found.
        way = std::move(there);
    }
    return best;
}
