/*
 * Looks up a catalogue row's shown name and draws random values from stat brackets.
 */
#include "items/equipment.h"

#include <algorithm>

#include "core/g.h"
#include "engine/base/random.h"

std::string AbstractSubtype::LocalizedName() const {
    return G::Loc(BasicNameMID, BasicName);
}

// `rating` must be 0 to 2. Bracket 0 of {70, 80, 90, 110} gives 71 to 80.
int RollAttr::Sample(int rating) const {
    const auto [low, high] = std::minmax(Values.at(rating), Values.at(rating + 1));
    return low == high ? low + 1 : Random::Range(low + 1, high + 1);
}
