/*
 * Holds what the menus show for each hero class, with an English text beside each text id. A row
 * is found by its position alone, so the rows must keep the order of `CharClass`, from Warrior at
 * 0 to Shifter at 4.
 */
#include "items/classes_data.h"

#include "text/loc_mid.h"

using enum LocMID;

// clang-format off
const std::array<CharDesc, 5> ClassesData::data = {{
    {MM_Heroes_Main, "Rivu",
     MM_Heroes_Main_Class_Desc, "Difficulty : medium\n\n\ngets energy from blocking enemy attacks",
     MM_Heroes_Main_Class, "WARRIOR", "Icons/mainhero"},
    {MM_Heroes_Rogue, "Arys",
     MM_Heroes_Rogue_Class_Desc, "Difficulty : easy\n\n\ngets energy with combat moves",
     MM_Heroes_Rogue_Class, "ACROBAT", "Icons/rogue"},
    {MM_Heroes_Mage, "Pogrom",
     MM_Heroes_Magus_Class_Desc, "Difficulty : hard\n\n\nautomatically restores energy over time",
     MM_Heroes_Magus_Class, "MAGUS", "Icons/magus"},
    {MM_Heroes_Ranger, "Mira",
     MM_Heroes_Ranger_Class_Desc, "Difficulty : veteran\n\n\nusing limited amount of arrows",
     MM_Heroes_Ranger_Class, "RANGER", "Icons/ranger"},
    {MM_Heroes_Mage, "Tremor",
     MM_Heroes_Rogue_Class_Desc, "using souls of fallen enemies as energy",
     MM_Heroes_Rogue_Class, "SHAPER", "Icons/rogue"},
}};
// clang-format on

const CharDesc& ClassesData::Get(CharClass charClass) {
    // `None` is -1, which becomes a huge index, so `at` throws `std::out_of_range`.
    return data.at(ToInt(charClass));
}
