/*
 * Adds a single step to the encounter it inherits from: Event005 opens a popup that warns of armor
 * low grade weapons cannot penetrate.
 */
#include "levels/later/ls_forest_encounter02.h"

#include "text/loc_mid.h"
#include "ui/gui_driver.h"

void LS_ForestEncounter02::Describe(TypeInfo<LS_ForestEncounter02>& type) {
    type.Inherits<LS_ForestEncounter01>();
    type.Handlers(MEMBER(Event005));
}
REGISTER_COMPONENT(LS_ForestEncounter02);

void LS_ForestEncounter02::Event005() {
    // NO_EVENT in both slots: closing the popup leads to no further handler.
    GUIDriver::OpenPopup(
        LocMID::MM_ENCOUNTER_000,
        "There are enemies with tough armor, which cannot be penetrated by low grade weapons. To "
        "defeat such enemies, you need to use weapons with armor penetration ability.",
        PopupType::AcceptOnly, &Object(), NO_EVENT, NO_EVENT);
}
