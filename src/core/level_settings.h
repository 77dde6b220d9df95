#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "ui/direct_menu.h"

class CameraScript;
class Canvas;
class CharController;
class GUIDriver;
enum class CGMChallenges : int;

/// The level manager, on every scene's root: time scale and pause, the three sound sources, the loading
/// screen, the background scene, the registry of enemies, script mode and the way to the next scene.
class LevelSettings : public Component {
public:
    static inline Ref<LevelSettings> Instance;
    static inline Ref<Canvas> TouchCanvas;
    /// Survives scene loads: whoever leaves a paused scene unpauses first.
    static inline bool Paused = false;

    int LevelTier = 0;
    int minRarityDrop = 0;
    int maxRarityDrop = 3;
    std::string BackgroundLevelPath;
    std::string NextLevelPath;
    bool DontSaveOnLevelEnter = false;
    bool LeaveToMapAvailable = false;
    /// The level script calls LoadBackground itself.
    bool DelayBackgroundLoad = false;
    /// Real seconds between FinishLevel and the fade.
    float TimeToWaitBeforeNextLevel = 3;
    bool AllowCrystalDrop = false;
    /// Replaces the game speed unless negative.
    float TimescaleOverride = -1;
    Color characterAdditiveHighlight = Colors::Black;
    /// Its x axis is the direction of the highlight.
    Ref<GameObject> characterAdditiveHighlightDirection;
    bool ShowLoadingScreen = false;
    bool CameraBoundsOverride = false;
    Vec3 CameraBoundsOverrideMin;
    Vec3 CameraBoundsOverrideMax;
    bool DisablePaused = false;
    bool DebugHitboxVis = false;

    bool BackgroundLoaded = false;
    bool FinishingLevel = false;
    bool LoadingScreenShown = false;
    /// While set, menu keys go to it as "UserInput" instead of pausing.
    Ref<GameObject> inputInterrupter;

    static void Describe(TypeInfo<LevelSettings>& type);

    /// The level root: the parent of whatever is spawned and the target of most named messages.
    static Ref<GameObject> SPT();
    static Ref<GUIDriver> GetGUIDriver();
    static void LoadBackground();
    static void UnloadBackground();
    /// `playerID` -1 asks whether anybody plays by keyboard; 100 and above shows the cursor regardless.
    static void EnableMouseCursor(bool set, int playerID = -1);

    static float GetLevelMultiplier();
    static bool IsChallenge(CGMChallenges challenge);
    static bool IsSwapmode();

    float GetGameSpeed() const;
    void InternalPauseTime(bool status);
    /// Pausing is refused while DisablePaused is set or the level is finishing; unpausing never is. Neither
    /// is taken while the loading screen shows: it holds time itself, and lets it go when it ends.
    static void SetPaused(bool status, DirectMenu menu = DirectMenu::None);
    static void SetPause(bool status) { SetPaused(status); }
    static void SetPausedNoMenu(bool status);
    static bool IsPaused() { return Paused; }

    // The sources are known from the level's start on. A scene without a tune has no music source.
    static Ref<AudioSource> GetMusicAudioSource();
    static Ref<AudioSource> GetVoiceAudioSource();
    static Ref<AudioSource> GetSfxAudioSource();
    /// One shot on the effects source.
    static void PlaySound(const Asset<AudioClip>& clip, float volume);
    /// Without a time the music moves by 30 percent a second.
    void SmoothMusicVolOverTime(float targPerc, float time = -1);
    static void SetMusicVolumePerc(float perc, float time = -1);
    static void SetMusicVolumePercNow(float perc);
    void SetMusicVolumePercImpl(float perc);
    float MusicVolPercCurrent = 100;

    /// Waits, fades out and loads the scheduled save's scene or NextLevelPath. Later calls are ignored.
    void FinishLevel();
    static void FinishLevelG();
    /// Loads NextLevelPath without wait, fade or "OnLevelUnload".
    static void FinishLevelNow();
    static bool IsFinishing();

    static void RegisterSpawnedCharacter(Ref<CharController> character);
    static void AddSpawnedCharController(Ref<CharController> character) {
        RegisterSpawnedCharacter(character);
    }
    static void UnregisterSpawnedCharacter(Ref<CharController> character);
    /// Creates a character under the level root at a world position, turned to the side view and registered.
    static Ref<GameObject> SpawnAICharacter(Ref<GameObject> original, const Vec3& position);
    /// The registered characters that still exist, dead ones included.
    static std::vector<Ref<CharController>> GetActiveEnemies();
    static bool AnyAlive();
    static int NumAlive();

    /// Blocks the players' input at once; puppet drivers take over from the brains in the next step.
    static void BeginScript(bool ishowLines = true);
    static void EndScript();
    static bool IsScriptActive();

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void Validate() const override;

private:
    static constexpr float DEFAULT_MUSIC_FADE_RATE = 30;

    bool AcceptsPause(bool status) const;
    void TakeSoundSources();
    void FadeSound();
    void BeginLoadingScreen();
    Routine RunLoadingScreen(bool restartMusic);
    Routine ChangeLevel();
    std::string ChooseNextScene() const;
    void SwitchToScript();

    Ref<GUIDriver> myGUIDriver;
    Ref<CameraScript> myCS;
    Ref<AudioSource> myMusicAudioSource;
    Ref<AudioSource> myVoiceAudioSource;
    Ref<AudioSource> mySfxAudioSource;
    float MusicVolPercTarget = 100;
    float MusicVolPercPerSecond = DEFAULT_MUSIC_FADE_RATE;
    float origVolume = 0;
    float origVolumeSound = 0;
    std::vector<Ref<CharController>> spawnedCharControllers;
    bool scriptActive = false;
    bool scheduleScriptSwitch = false;
    bool showLines = true;
};
