/*
 * Runs the loading screen at the start of a level and the change of scene at its end, both as
 * routines that wait between steps. The loading screen pauses the game, shows a tip, then fades
 * out and in again. Finishing a level sets FinishingLevel, which also makes the sound fade, and
 * ends by loading either the next scene or the one from a scheduled save.
 */
#include "camera_fx/camera_script.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "players/my_action_input.h"
#include "players/ui_touch_controller_parent.h"
#include "text/loc_mid.h"
#include "text/tips.h"
#include "ui/gui_driver.h"

namespace {

// Real seconds.
constexpr float TIP_READING_TIME = 3;
// Keeps a wait slightly longer than the fade it covers, so the picture has gone dark before it is
// replaced.
constexpr float FADE_MARGIN = 0.1f;
constexpr float LOADING_FADE_TIME = 1 + FADE_MARGIN;

}  // namespace

void LevelSettings::BeginLoadingScreen() {
    InternalPauseTime(true);
    LoadingScreenShown = true;
    LocMID tipId = LocMID::MM_Empty;
    const std::string tip = Tips::GetRandom(tipId);
    GUIDriver::ShowLoading(true, tip, tipId);
    if (MyActionInput::IsPlayerTouch(0)) UITouchControllerParent::DisableTouch(DisableTouchSource::Loading);

    // Noted before the stop, so that music which was silent is not started afterwards. It also
    // guarantees that the source existed when the routine restarts it.
    const bool musicWasPlaying = myMusicAudioSource && myMusicAudioSource->IsPlaying();
    if (musicWasPlaying) myMusicAudioSource->Stop();
    StartRoutine(RunLoadingScreen(musicWasPlaying));
}

Routine LevelSettings::RunLoadingScreen(bool restartMusic) {
    myCS = CameraScript::Find();
    co_await WaitRealSeconds(TIP_READING_TIME);
    if (myCS) myCS->StartFade(CameraScript::FADE_OUT);
    co_await WaitRealSeconds(LOADING_FADE_TIME);

    GUIDriver::ShowLoading(false, "", LocMID::MM_Empty);
    if (restartMusic) myMusicAudioSource->Play();
    if (myCS) myCS->StartFade(CameraScript::FADE_IN);
    LoadingScreenShown = false;
    InternalPauseTime(false);
    if (MyActionInput::IsPlayerTouch(0)) UITouchControllerParent::EnableTouch(DisableTouchSource::Loading);
}

void LevelSettings::FinishLevel() {
    // Repeated calls are ignored, so only one ChangeLevel routine is started here.
    if (FinishingLevel) return;
    FinishingLevel = true;
    myCS = CameraScript::Find();
    StartRoutine(ChangeLevel());
}

void LevelSettings::FinishLevelG() {
    Instance->FinishLevel();
}

// Skips the wait, the fade, the OnLevelUnload broadcast and any scheduled load.
void LevelSettings::FinishLevelNow() {
    World::LoadScene(Instance->NextLevelPath);
}

bool LevelSettings::IsFinishing() {
    return Instance && Instance->FinishingLevel;
}

Routine LevelSettings::ChangeLevel() {
    // The waits are scaled so that a pause holds them, and stretched so that they last their real seconds.
    const float gameSpeed = Persistence::Instance ? Persistence::GetGameOptions().GetGameSpeed() : 1;
    // At game speed 1.5, a wait of 2 becomes 3 scaled seconds, which pass in 2 real ones.
    co_await WaitSeconds(TimeToWaitBeforeNextLevel * gameSpeed);
    if (myCS) {
        myCS->StartFade(CameraScript::FADE_OUT);
        co_await WaitSeconds((myCS->fadeSpeed + FADE_MARGIN) * gameSpeed);
    }
    // Sent while the old scene still exists, so its objects can react before they go.
    Object().Broadcast("OnLevelUnload", {}, Delivery::Optional);
    World::LoadScene(ChooseNextScene());
}

std::string LevelSettings::ChooseNextScene() const {
    const Ref<Persistence> hub = Persistence::Instance;
    // With no load scheduled, the level's own path decides. It is also the fallback when loading a
    // save fails.
    if (!hub || hub->LoadScheduled == LoadScheduleFlag::None) return NextLevelPath;
    const bool loaded =
        HasFlag(hub->LoadScheduled, LoadScheduleFlag::MapLoad) ? hub->LoadCurrentMap() : hub->LoadCurrent();
    return loaded ? hub->data->currentScene : NextLevelPath;
}
