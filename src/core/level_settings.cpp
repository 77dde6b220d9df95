/*
 * Sets up a scene's level manager and controls its time, background and mouse cursor. OnCreate
 * publishes Instance, clears a leftover pause and informs the level script on the same object;
 * OnStart loads the background and takes the sound sources. SetPaused and SetPausedNoMenu both ask
 * AcceptsPause first, then change Paused and the clock together in InternalPauseTime. SPT and
 * GetGUIDriver give null while Instance is unset, but the pause and background calls need it.
 */
#include "core/level_settings.h"

#include "camera_fx/camera_script.h"
#include "core/level_script.h"
#include "core/qarn_resources.h"
#include "core/rules/mode_rules.h"
#include "core/save/persistence.h"
#include "engine/base/phase.h"
#include "engine/input/pointers.h"
#include "modes/challenges/in_challenges.h"
#include "modes/scalable/scalable_level_script.h"
#include "players/my_action_input.h"
#include "players/ui_touch_controller_parent.h"
#include "ui/gui_driver.h"

namespace {

constexpr int ALWAYS_SHOW_CURSOR = 100;

// Paused is static and outlives the scene, so a reset has to clear it explicitly.
const PhaseHook resetHook(Phase::Reset, [] { LevelSettings::Paused = false; });

bool WantsCursor(int playerID) {
    if (playerID >= ALWAYS_SHOW_CURSOR) return true;
    if (playerID != -1) return MyActionInput::IsPlayerKeyboard(playerID);
    return std::ranges::any_of(PlayerList().Indices(), MyActionInput::IsPlayerKeyboard);
}

// Null outside challenges and when the level script is of another type, so callers test it first.
Ref<ScalableLevelScript> RunningMission() {
    if (!InChallenges()) return {};
    return LevelScript::Instance.As<ScalableLevelScript>();
}

}  // namespace

void LevelSettings::Describe(TypeInfo<LevelSettings>& type) {
    type.Fields(MEMBER(LevelTier), MEMBER(minRarityDrop), MEMBER(maxRarityDrop), MEMBER(BackgroundLevelPath),
                MEMBER(NextLevelPath), MEMBER(DontSaveOnLevelEnter), MEMBER(LeaveToMapAvailable),
                MEMBER(DelayBackgroundLoad), MEMBER(TimeToWaitBeforeNextLevel), MEMBER(AllowCrystalDrop),
                MEMBER(TimescaleOverride), MEMBER(characterAdditiveHighlight),
                MEMBER(characterAdditiveHighlightDirection), MEMBER(ShowLoadingScreen),
                MEMBER(CameraBoundsOverride), MEMBER(CameraBoundsOverrideMin),
                MEMBER(CameraBoundsOverrideMax), MEMBER(DisablePaused), MEMBER(DebugHitboxVis));
    type.Handlers(MEMBER(FinishLevel));
}
REGISTER_COMPONENT(LevelSettings);

void LevelSettings::OnCreate() {
    Instance = this;
    if (Object().tag != Name("SuperParent")) Log::Error("LevelSettings should be on superparent node!");
    // A pause goes with the scene that took it: whatever held it there, a popup, a menu or the loading
    // screen, is gone, and nothing here would ever let go of it.
    Paused = false;
    // A pause sets the clock to 0, so clearing the flag alone would leave time standing still.
    Clock::SetScale(GetGameSpeed());
    EnableMouseCursor(false);
    if (const auto script = GetComponent<LevelScript>()) script->OnLevelSettingsInitialized();
}

void LevelSettings::OnStart() {
    myGUIDriver = World::FindComponent<GUIDriver>();
    if (!myGUIDriver) Log::Warning("Warning! Cannot find GUI driver");
    if (!DelayBackgroundLoad) LoadBackground();
    TakeSoundSources();
    if (ShowLoadingScreen) BeginLoadingScreen();
}

void LevelSettings::OnStep() {
    if (scheduleScriptSwitch) SwitchToScript();
    FadeSound();
}

Ref<GameObject> LevelSettings::SPT() {
    return Instance ? &Instance->Object() : nullptr;
}

Ref<GUIDriver> LevelSettings::GetGUIDriver() {
    return Instance ? Instance->myGUIDriver : nullptr;
}

void LevelSettings::LoadBackground() {
    // An empty path means the scene has no background, and BackgroundLoaded stays as it was.
    if (Instance->BackgroundLevelPath.empty()) return;
    World::LoadBackgroundScene(Instance->BackgroundLevelPath);
    Instance->BackgroundLoaded = true;
}

void LevelSettings::UnloadBackground() {
    if (!Instance->BackgroundLevelPath.empty()) World::UnloadBackgroundScene();
}

void LevelSettings::EnableMouseCursor(bool set, int playerID) {
    if (!QarnResources::Instance) return;
    // For a touch player, hiding the cursor turns the touch controls on; showing it, or any other
    // input, turns them off for this source.
    if (!set && MyActionInput::IsPlayerTouch(0)) {
        UITouchControllerParent::EnableTouch(DisableTouchSource::SetMouse);
    } else {
        UITouchControllerParent::DisableTouch(DisableTouchSource::SetMouse);
    }
    Cursor::SetVisible(set && WantsCursor(playerID));
}

float LevelSettings::GetLevelMultiplier() {
    return ModeRules::Current().LevelMultiplier(Instance->LevelTier);
}

bool LevelSettings::IsChallenge(CGMChallenges challenge) {
    const auto mission = RunningMission();
    return mission && mission->IsChallenge(challenge);
}

bool LevelSettings::IsSwapmode() {
    const auto mission = RunningMission();
    return mission && mission->swaptimer > 0;
}

float LevelSettings::GetGameSpeed() const {
    if (!Persistence::Instance) return 1;
    // Zero is a valid override and stops time; the player's option counts only when the override
    // is negative.
    return TimescaleOverride >= 0 ? TimescaleOverride : Persistence::GetGameOptions().GetGameSpeed();
}

void LevelSettings::InternalPauseTime(bool status) {
    Paused = status;
    // Resuming works out the speed afresh, so an option changed during the pause takes effect now
    // and a scale set elsewhere is lost.
    Clock::SetScale(status ? 0 : GetGameSpeed());
}

bool LevelSettings::AcceptsPause(bool status) const {
    if (LoadingScreenShown) return false;
    return !status || !(DisablePaused || FinishingLevel);
}

void LevelSettings::SetPaused(bool status, DirectMenu menu) {
    // A refused pause returns before OnPause, so the menu is not told to open over running time.
    if (!Instance->AcceptsPause(status)) return;
    Instance->InternalPauseTime(status);
    if (Instance->myGUIDriver) Instance->myGUIDriver->OnPause(status, menu);
}

void LevelSettings::SetPausedNoMenu(bool status) {
    // Stops or resumes time in the same way, but the GUI is not told, so the caller shows whatever
    // it needs.
    if (Instance->AcceptsPause(status)) Instance->InternalPauseTime(status);
}
