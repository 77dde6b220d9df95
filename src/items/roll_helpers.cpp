#include "items/roll_helpers.h"

#include "core/g.h"
#include "text/loc_mid.h"

namespace {

/// Russian gives a capital only to the first word of a name. Any other alphabet is left alone.
std::string WithoutRussianCapital(std::string name) {
    constexpr std::string_view CAPITALS = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ";
    constexpr std::string_view SMALL = "абвгдеёжзийклмнопрстуфхцчшщэюя";
    constexpr size_t LETTER_BYTES = 2;
    for (size_t at = 0; at < CAPITALS.size(); at += LETTER_BYTES) {
        if (name.starts_with(CAPITALS.substr(at, LETTER_BYTES)))
            return name.replace(0, LETTER_BYTES, SMALL, at, LETTER_BYTES);
    }
    return name;
}

}  // namespace

std::string NameWithRarity(const AbstractSubtype& row, int rating) {
    if (rating <= 0) return row.LocalizedName();
    const std::string prefix =
        rating == 1 ? G::Loc(LocMID::MM_UI_Armor_Good, "Good") : G::Loc(LocMID::MM_UI_Armor_Rare, "Rare");
    return prefix + " " + WithoutRussianCapital(row.LocalizedName());
}
