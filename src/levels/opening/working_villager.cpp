/*
 * Follows script mode and, at each change, swaps the idle clip and the facing. The talk point
 * tells the villager's own talk from somebody else's.
 */
#include "levels/opening/working_villager.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "players/player_spawnpoint.h"

void WorkingVillager::Describe(TypeInfo<WorkingVillager>& type) {
    type.Fields(MEMBER(talkPoint), MEMBER(restingClip));
}
REGISTER_COMPONENT(WorkingVillager);

void WorkingVillager::OnCreate() {
    character = GetComponent<CharController>();
    worksFacingRight = character->TurnedRight;
}

void WorkingVillager::OnStep() {
    // The flag mirrors script mode, so the rest runs once per change, not on every step.
    if (interrupted == LevelSettings::IsScriptActive()) return;
    interrupted = !interrupted;
    if (restingClip) {
        character->ForceAnimationOverride(ClipSlot::Idle,
                                          interrupted ? restingClip : character->IdleAnimationOverride);
    }
    // Active after the villager's own talk and during other people's: back to the work's side.
    if (talkPoint->currentlyActive) {
        character->TurnedRight = worksFacingRight;
    } else {
        FacePlayer();
    }
}

void WorkingVillager::FacePlayer() {
    CharController& player = *PlayerSpawnpoint::GetPlayerCC(0);
    character->TurnedRight = player.Object().Position().x > Object().Position().x;
    // With the villager at x 2 and the player at 5, he turns right and the player left.
    player.TurnedRight = !character->TurnedRight;
}
