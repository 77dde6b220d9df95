/*
 * Fits the encounter to the number of players at the start and books the win at the end, before
 * the level is finished.
 */
#include "levels/later/ls_forest_encounter01.h"

#include "core/level_settings.h"
#include "core/save/persistence.h"

void LS_ForestEncounter01::Describe(TypeInfo<LS_ForestEncounter01>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(player2only));
    type.Handlers(MEMBER(Event000), MEMBER(EventEnd));
}
REGISTER_COMPONENT(LS_ForestEncounter01);

void LS_ForestEncounter01::Event000() {
    STANDARD_DIE_HANDLING();
    if (Persistence::GetNumPlayers() > 1) return;
    for (const Ref<GameObject>& extra : player2only) extra->SetActive(false);
}

void LS_ForestEncounter01::EventEnd() {
    // Virtual, so a derived encounter can change the experience and the retired location while
    // keeping this sequence.
    const Outcome outcome = Won();
    CompleteLevel(outcome.exp);
    Persistence::SetVar(fmt::format("Map.Deactivate.{}", outcome.location), 1);
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}
