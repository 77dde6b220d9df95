/*
 * Drives a level's timed callbacks, dialogue, layer changes and boss music. OnStep advances the
 * timers and the dialogue, and PlayBossMusic queues its stages as such timers. A layer change
 * instead runs as a routine, bracketed by BeginScript and EndScript. TimeEventStatic goes through
 * Instance, so it can only be called after OnCreate.
 */
#include "core/level_script.h"

#include "camera_fx/camera_parent_behavior.h"
#include "camera_fx/camera_script.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/save/persistence.h"
#include "players/player_spawnpoint.h"

namespace {

// At 60 frames per second this is about six frames, not one.
constexpr float NEXT_FRAME_DELAY = 0.1f;
constexpr float LAYER_FADE_TIME = 1.1f;
constexpr Vec3 NEXT_PLAYER_OFFSET{-0.5f, 0, -1};
// Both count from the moment the boss music is asked for.
constexpr float BOSS_INTRO_START = 1;
constexpr float BOSS_THEME_START = 4.2f;

}  // namespace

void LevelScript::Describe(TypeInfo<LevelScript>& type) {
    type.Handlers(MEMBER(Heal1Event), MEMBER(AdrenalineEvent), MEMBER(Exp100Event), MEMBER(Exp200Event),
                  MEMBER(PowerCrystalEvent), MEMBER(ArrowPickupEvent), MEMBER(OnHealthPickup),
                  MEMBER(OnArrowsPickup), MEMBER(OnEnterFire), MEMBER(OnEnterMagic));
}
REGISTER_COMPONENT(LevelScript);

void LevelScript::OnCreate() {
    Instance = this;
}

void LevelScript::OnStart() {
    if (Persistence::Instance && !LevelSettings::Instance->DontSaveOnLevelEnter) {
        Persistence::Instance->Save(SaveFlags::None);
    }
}

void LevelScript::OnStep() {
    // A negative dlgTimer stands still; from 0 on it counts up.
    if (dlgTimer >= 0) dlgTimer += Clock::STEP;
    RunTimers(timers, Object());
    StepDialogue();
}

void LevelScript::OnLevelSettingsInitialized() {
    LevelSettings::EnableMouseCursor(false);
}

void LevelScript::TimeEvent(float seconds, Callback callback) {
    timers.emplace_back(seconds, std::move(callback));
}

void LevelScript::TimeEvent(float seconds, int evtID, Callback callback) {
    // emplace_back returns the timer just added, so the event number lands on that one.
    timers.emplace_back(seconds, std::move(callback)).evtID = evtID;
}

void LevelScript::TimeEventStatic(float seconds, Callback callback) {
    Instance->TimeEvent(seconds, std::move(callback));
}

void LevelScript::NextFrameEvent(Callback callback) {
    TimeEvent(NEXT_FRAME_DELAY, std::move(callback));
}

void LevelScript::MoveToWPLayer(int level, const Vec3& newposSPT, int eventID) {
    // Paired with the EndScript that closes ChangeLayer.
    LevelSettings::BeginScript(true);
    StartRoutine(ChangeLayer(level, newposSPT, eventID));
}

// `position` is a copy because the routine outlives the call that started it; a reference could
// dangle after the first co_await. It also serves as the running position below.
Routine LevelScript::ChangeLayer(int level, Vec3 position, int eventID) {
    // Whatever the scene lacks, the routine must reach its end, or the players would never get control back.
    const Ref<CameraScript> screen = CameraScript::Find();
    if (screen) screen->StartFade(CameraScript::FADE_OUT);
    co_await WaitRealSeconds(LAYER_FADE_TIME);

    // Sent after the fade-out wait and before anyone moves, so its handler still finds the players
    // in their old places.
    SendLevelEvent(eventID);
    for (const Ref<CharController>& player : PlayerSpawnpoint::GetExistingCharControllers()) {
        player->Object().SetLocalPosition(position);
        // Spreads the players out: with the first at x 4 and z 2, the second stands at 3.5 and 1,
        // the third at 3 and 0.
        position += NEXT_PLAYER_OFFSET;
    }
    if (const auto rig = CameraParentBehavior::Instance) rig->SetWPLayer(level);
    if (screen) screen->StartFade(CameraScript::FADE_IN);
    co_await WaitRealSeconds(LAYER_FADE_TIME);

    LevelSettings::EndScript();
}

void LevelScript::PlayBossMusic(Asset<AudioClip> intro, Asset<AudioClip> theme) {
    LevelSettings::SetMusicVolumePerc(0, BOSS_INTRO_START);
    // Both callbacks run long after this function has returned, so they capture their clips by
    // value.
    TimeEvent(BOSS_INTRO_START, [intro] {
        const Ref<AudioSource> music = LevelSettings::GetMusicAudioSource();
        music->Stop();
        music->Clip = {};
        music->Pitch = 1;
        // Undoes the 0 requested at the start; the intro and the theme both play through this
        // source.
        LevelSettings::SetMusicVolumePercNow(100);
        music->PlayOneShot(intro);
    });
    // Counted from the call, not from the intro, so the theme starts 3.2 seconds after the intro
    // does.
    TimeEvent(BOSS_THEME_START, [theme] {
        const Ref<AudioSource> music = LevelSettings::GetMusicAudioSource();
        music->Clip = theme;
        music->Play();
    });
}
