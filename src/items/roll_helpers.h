#pragma once

// Shared by the weapon, armour and item generators.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/mode_rules.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "items/equipment.h"

/// Whether the mode rolls gear of its own, by the level.
inline bool RollsByLevel() {
    return ModeRules::Current().RollsGearByLevel();
}

inline int LimitRollTier(int tier) {
    return RollsByLevel() ? tier : std::min(tier, MAX_STORY_TIER);
}

inline bool RollPercent(int chance) {
    return Random::Range(0, 100) < chance;
}

template <class T>
T TakeOne(std::vector<T>& list) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    const T taken = list.at(index);
    list.erase(list.begin() + index);
    return taken;
}

template <class Enum>
bool IsUpTo(Enum value, Enum last) {
    return Enum{} <= value && value <= last;
}

/// Far beyond what any roll gives, and small enough that the game's sums and products cannot overflow.
inline bool IsPlausibleStat(int value) {
    return IsUpTo(value, 1'000'000);
}

/// Whether the values of a weapon or an armour, as read from a save, are complete and in range.
bool AreSoundRolls(const auto& rolls, size_t count) {
    return rolls.Params.size() == count && std::ranges::all_of(rolls.Params, IsPlausibleStat) &&
           rolls.Rating.size() == count &&
           std::ranges::all_of(rolls.Rating, [](int rating) { return IsUpTo(rating, TOP_BRACKET); });
}

/// The catalogue rows that `rowsAt` offers at a tier or, when there are none, at the nearest tier that has
/// some: a reward that was promised must still be handed out.
template <class RowsAt>
auto RowsNearTier(std::string_view what, int tier, RowsAt rowsAt) {
    auto rows = rowsAt(tier);
    if (!rows.empty()) return rows;

    Log::Warning("No {} drops at tier {}; using the nearest tier", what, tier);
    const int start = std::clamp(tier, 0, MAX_STORY_TIER);
    for (int distance = 0; distance <= MAX_STORY_TIER && rows.empty(); ++distance) {
        rows = rowsAt(std::max(0, start - distance));
        if (rows.empty()) rows = rowsAt(std::min(MAX_STORY_TIER, start + distance));
    }
    return rows;
}

/// The name of an armour or an item, after "Good" or "Rare" unless it is a common one.
std::string NameWithRarity(const AbstractSubtype& row, int rating);
