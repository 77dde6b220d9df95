/*
 * Lays the players down, gets them up one after the other and walks them off, as a chain of
 * numbered events. OnStart schedules Event0 and starts the camera's tween; from Event1 on, the
 * handlers schedule one another through TimeEvent, with a branch of its own for a second player.
 * OnStep looks for the skip key on each step.
 */
#include "levels/opening/ls_level2_2_script.h"

#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"

namespace {

constexpr Name GET_UP = "Special_ShoreGetup";
constexpr float SECONDS_TO_GET_UP = 5;
constexpr float PATH_HOME_X = -20;

}  // namespace

void LS_Level2_2_Script::Describe(TypeInfo<LS_Level2_2_Script>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(tweenFrom), MEMBER(playerOverrideClipWalk), MEMBER(playerOverrideClipIdle));
    type.Handlers(MEMBER(Event0), MEMBER(Event1), MEMBER(Event2), MEMBER(Event100), MEMBER(Event101));
}
REGISTER_COMPONENT(LS_Level2_2_Script);

void LS_Level2_2_Script::OnStart() {
    StoryScript::OnStart();
    TimeEvent(0.1f, 0);
    LevelSettings::BeginScript(true);
    CameraParentBehavior::Instance->Tween(0, tweenFrom, {}, 1);
}

void LS_Level2_2_Script::OnStep() {
    StoryScript::OnStep();
    FinishOnSkipKey();
}

// The heroes lie where the sea left them.
void LS_Level2_2_Script::Event0() {
    for (const Ref<CharController>& player : Players()) {
        player->ForcePlayAnimation("Special_ShoreDown");
        player->ForceAnimationOverride(ClipSlot::Walk, playerOverrideClipWalk);
        player->ForceAnimationOverride(ClipSlot::Idle, playerOverrideClipIdle);
    }
}

// The camera has found them, and player 1 stirs.
void LS_Level2_2_Script::Event1() {
    Player()->ForcePlayAnimation(GET_UP);
    // Event2 uses Player(1) without a test, so it may only be scheduled when there is a second
    // player. He stirs 1.5 seconds after player 1 and sets out at 1.5 + 5 = 6.5 seconds, player 1
    // at 5.
    if (Player(1)) TimeEvent(1.5f, 2);
    TimeEvent(SECONDS_TO_GET_UP, 100);
}

// So does player 2.
void LS_Level2_2_Script::Event2() {
    Player(1)->ForcePlayAnimation(GET_UP);
    TimeEvent(SECONDS_TO_GET_UP, 101);
}

// Player 1 sets out for the village.
void LS_Level2_2_Script::Event100() {
    WalkToX(Player(), PATH_HOME_X);
    LevelSettings::FinishLevelG();
}

// Player 2 follows.
void LS_Level2_2_Script::Event101() {
    WalkToX(Player(1), PATH_HOME_X);
}
