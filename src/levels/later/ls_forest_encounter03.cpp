/*
 * Ends the encounter with a note, then marks the map variable, adds the experience and finishes
 * the level in one delayed step.
 */
#include "levels/later/ls_forest_encounter03.h"

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "text/loc_mid.h"
#include "text/lore_notes.h"
#include "ui/gui_driver.h"

namespace {

constexpr int EXP_EACH = 40;
constexpr float AFTER_THE_NOTE = 0.1f;

}  // namespace

void LS_ForestEncounter03::Describe(TypeInfo<LS_ForestEncounter03>& type) {
    type.Inherits<StoryScript>();
    type.Handlers(MEMBER(Event000), MEMBER(EventEnd));
}
REGISTER_COMPONENT(LS_ForestEncounter03);

void LS_ForestEncounter03::Event000() {
    STANDARD_DIE_HANDLING();
}

// The note stops time, so the reward and the way out come once it is put away.
void LS_ForestEncounter03::EventEnd() {
    GUIDriver::OpenNote(LocMID::MM_Empty, LoreNotes::Get(LoreNoteID::ItemHint), PopupType::AcceptOnly, {}, 0,
                        0);
    // The variable and the experience go in before FinishLevelG, so both are set by the time the
    // level starts to end. The lambda captures nothing, as it needs nothing from the script.
    TimeEvent(AFTER_THE_NOTE, [] {
        Persistence::SetVar("Map.Deactivate.RansackedCaravan2", 1);
        Persistence::AddExpAll(EXP_EACH);
        LevelSettings::FinishLevelG();
    });
}
