/*
 * Defines a level script whose mission ends with a reward as soon as `Won` is called.
 */
#include "support/walk_over_mission.h"

#include "text/loc_mid.h"

void LS_WalkOverMission::Describe(TypeInfo<LS_WalkOverMission>& type) {
    type.Inherits<ScalableLevelScript>();
    // The scene's tripwire names this handler in `EventOnEntered`.
    type.Handlers(MEMBER(Won));
}
REGISTER_COMPONENT(LS_WalkOverMission);

void LS_WalkOverMission::OnStart() {
    ScalableLevelScript::OnStart();
    STANDARD_DIE_HANDLING();
}

void LS_WalkOverMission::Won() {
    EndMission(LocMID::MM_CGM_MinesEntranceReward, "The mines are safe.");
}
