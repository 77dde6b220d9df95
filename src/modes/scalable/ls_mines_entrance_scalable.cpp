/*
 * Stages a last pack that stands friendly with its back turned until it is alerted, then wins the
 * mission once the end is reached and nobody is alive. EventPreEnd spawns the pack and keeps its
 * brains in spwned, which EventTriggerEnd goes through, so the two have to come in that order.
 * EventEnd raises finalRotation, and OnStep acts on it.
 */
#include "modes/scalable/ls_mines_entrance_scalable.h"

#include "ai/ai_controller.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/waypoint.h"
#include "modes/challenges/cgm.h"
#include "modes/challenges/scalable_enemy_pack_rolls.h"
#include "text/loc_mid.h"

namespace {

/// The heavy strength class: three or four fighters.
constexpr int HEAVY_CLASS = 2;

}  // namespace

void LS_MinesEntranceScalable::Describe(TypeInfo<LS_MinesEntranceScalable>& type) {
    type.Inherits<ScalableLevelScript>();
    type.Fields(MEMBER(preEndSpawn), MEMBER(secretLevelSpawn), MEMBER(secretLevelReturn));
    type.Handlers(MEMBER(Event000), MEMBER(EventPreEnd), MEMBER(EventTriggerEnd), MEMBER(EventEnd),
                  MEMBER(OnEnterSecret), MEMBER(OnEnterBack));
}
REGISTER_COMPONENT(LS_MinesEntranceScalable);

void LS_MinesEntranceScalable::Validate() const {
    ScalableLevelScript::Validate();
    if (preEndSpawn.size() < ScalableEnemyPackRolls::LARGEST_PACK)
        Complain("the last pack needs a place for each of its four");
}

int LS_MinesEntranceScalable::LastPackWave(int level) {
    return Wave(level, HEAVY_CLASS);
}

void LS_MinesEntranceScalable::Event000() {
    STANDARD_DIE_HANDLING();
}

// By the mouth, the last of them stand looking into it, their backs to the road.
void LS_MinesEntranceScalable::EventPreEnd() {
    const auto templates = CGM::GenerateEnemiesArena(LastPackWave(Level), false, -1);
    for (const Ref<GameObject>& enemy : Waypoint::SpawnEnemies(templates, preEndSpawn)) {
        const Ref<CharController> cc = enemy->GetComponent<CharController>();
        const Ref<AIController> brain = enemy->GetComponent<AIController>();
        // An enemy lacking either component stays as it was spawned: not turned, not made
        // friendly, and not on the list to be alerted.
        if (!cc || !brain) continue;
        cc->TurnedRight = true;
        brain->IsFriendly = true;
        spwned.push_back(brain);
    }
}

// Uses the brains' own notice of a hurt character, so no blow has to land first. An entry may be
// unset by now, since nothing here removes the fallen from the list.
void LS_MinesEntranceScalable::EventTriggerEnd() {
    for (const Ref<AIController>& brain : spwned) {
        if (brain) brain->ParentCharacterIsHurt();
    }
}

// Only notes the arrival. The heroes may get here before or after the last enemy falls, and OnStep
// ends the mission in both cases.
void LS_MinesEntranceScalable::EventEnd() {
    finalRotation = true;
}

void LS_MinesEntranceScalable::OnStep() {
    ScalableLevelScript::OnStep();
    if (!finalRotation || LevelSettings::AnyAlive()) return;
    // Lowered first, so that the following steps do not end the mission again.
    finalRotation = false;
    EndMission(
        LocMID::MM_CGM_MinesEntranceReward,
        "You've repelled enemies from Verera Mines and saved miners. Now they will deliver shipment of "
        "eberen ore to Zeru, which will help the town to withstand enemy attacks longer!");
}

void LS_MinesEntranceScalable::OnEnterSecret() {
    MoveToLayerWhenClear(SIDE_ROOM_LAYER, secretLevelSpawn);
}

void LS_MinesEntranceScalable::OnEnterBack() {
    MoveToLayerWhenClear(MAIN_LAYER, secretLevelReturn);
}
