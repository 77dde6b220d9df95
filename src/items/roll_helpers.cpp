#include "items/roll_helpers.h"

#include "core/g.h"
#include "text/loc_mid.h"

std::string RarityPrefix(int rating) {
    if (rating <= 0) return "";
    return rating == 1 ? G::Loc(LocMID::MM_UI_Armor_Good, "Good") : G::Loc(LocMID::MM_UI_Armor_Rare, "Rare");
}
