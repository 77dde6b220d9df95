/*
 * Checks how a level holds time, music and enemies and how it hands over to the next scene.
 * Several waits are in seconds that pass even while the game clock stands at 0, and the limits
 * around them are narrow, so a change to a loading or leaving time shows up here. The last test
 * loads faulty levels and expects the Validate of their components to report each fault.
 */
#include "camera_fx/camera_script.h"
#include "engine/render/camera.h"
#include "support/level_test.h"

namespace {

using LevelSettingsTest = LevelTest;

// A pause asked for under the loading screen neither lets time run there nor outlasts it.
TEST_F(LevelSettingsTest, TheLoadingScreenHoldsTimeAndMusic) {
    LoadSceneText(R"(
base: kits/yard
LevelSettings: {ShowLoadingScreen: true, TimescaleOverride: 0.5}
AudioSource: {Clip: Sounds/Library/Warhorn}
)");
    RunSeconds(1);
    LevelSettings::SetPause(true);
    LevelSettings::SetPause(false);
    EXPECT_EQ(Clock::Scale(), 0);
    RunSeconds(3);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_FALSE(LevelSettings::GetMusicAudioSource()->IsPlaying());
    // The hold ends between 4 and 4.3 seconds after loading, and the clock then takes the override
    // of 0.5, not 1.
    RunSeconds(0.3f);
    EXPECT_EQ(Clock::Scale(), 0.5f);
    EXPECT_FALSE(LevelSettings::IsPaused());
    EXPECT_TRUE(LevelSettings::GetMusicAudioSource()->IsPlaying());
}

// The pause belongs to the scene that took it: its popups, its menus and its loading screen go with it, and
// none of them would be left to let go of a pause that followed the heroes into the next scene.
TEST_F(LevelSettingsTest, TheNextSceneBeginsUnpausedWhateverPausedTheLastOne) {
    for (const bool loadingScreen : {true, false}) {
        LoadSceneText(
            fmt::format("base: kits/yard\nLevelSettings: {{ShowLoadingScreen: {}}}", loadingScreen));
        RunSeconds(1);
        // In the other round the loading screen is itself the pause after one second, so none is
        // requested.
        if (!loadingScreen) LevelSettings::SetPause(true);
        ASSERT_TRUE(LevelSettings::IsPaused());
        LevelSettings::Instance->NextLevelPath = "AfterShortLevel";
        LevelSettings::FinishLevelNow();
        RunFrames(2);
        ASSERT_EQ(World::SceneName(), "AfterShortLevel");
        EXPECT_FALSE(LevelSettings::IsPaused()) << "after a loading screen: " << loadingScreen;
        EXPECT_GT(Clock::Scale(), 0);
    }
}

TEST_F(LevelSettingsTest, LeavingTakesItsRealSecondsRefusesAPauseAndFadesTheSound) {
    Persistence::GetGameOptions().MusicVolume = 50;
    EnterYard("AudioSource: {Clip: Sounds/Library/Warhorn, Volume: 0.8}");
    // The scene's 0.8 times the option's 50 percent.
    EXPECT_FLOAT_EQ(LevelSettings::GetMusicAudioSource()->Volume, 0.4f);
    const int loads = World::SceneLoadCount();

    LevelSettings::FinishLevelG();
    LevelSettings::SetPause(true);
    RunSeconds(3.5f);
    EXPECT_NEAR(LevelSettings::GetMusicAudioSource()->Volume, 0.2f, 0.03f);
    EXPECT_NEAR(LevelSettings::GetSfxAudioSource()->Volume, 0.5f, 0.07f);

    LevelSettings::Instance->NextLevelPath = "AfterShortLevel";
    // A second request does not restart the wait: the scene changes between 4 and 4.3 seconds
    // after the first. The path set after leaving began still counts.
    LevelSettings::FinishLevelG();
    RunSeconds(0.5f);
    EXPECT_EQ(World::SceneLoadCount(), loads);
    RunSeconds(0.3f);
    EXPECT_EQ(World::SceneName(), "AfterShortLevel");
}

TEST_F(LevelSettingsTest, AScheduledLoadWinsOverTheNextLevel) {
    Persistence::Instance->currentSlot = 0;
    // This visit leaves a save in slot 0, to which the scheduled load returns although
    // NextLevelPath names Yard.
    World::LoadSceneNow("AfterShortLevel");
    EnterYard("LevelSettings: {NextLevelPath: Yard}");
    Persistence::Instance->LoadScheduled = LoadScheduleFlag::LastsaveLoad;
    LevelSettings::FinishLevelG();
    RunSeconds(4.5f);
    EXPECT_EQ(World::SceneName(), "AfterShortLevel");
}

TEST_F(LevelSettingsTest, DestroyedEnemiesCountAsDead) {
    EnterYard();
    World::Destroy(&SpawnDummy(5)->Object());
    SpawnDummy(7)->CurrentLife = 0;
    RunSteps(1);
    EXPECT_FALSE(LevelSettings::AnyAlive());
    // The destroyed enemy is gone from the list, while the one without life is still in it but no
    // longer counts as alive.
    EXPECT_EQ(LevelSettings::GetActiveEnemies().size(), 1u);
}

TEST_F(LevelSettingsTest, AFilterChosenAfterTheFadeShowsThePicture) {
    EnterYard();
    // Lets the opening fade finish, so that it cannot raise _Fade on the filter chosen next. That
    // material has to show 1 without it.
    RunSeconds(1.2f);
    Persistence::GetGameOptionsExt().videoFilter = 2;
    RunFrames(1);
    const Material& filter = Camera::Main()->ScreenMaterial;
    EXPECT_EQ(filter.Path(), "PostProcessMatScanline");
    EXPECT_EQ(filter.GetFloat("_Fade"), 1);

    LevelSettings::SetPausedNoMenu(true);
    CameraScript::Find()->StartFade(CameraScript::FADE_OUT);
    RunSeconds(1.1f);
    EXPECT_EQ(filter.GetFloat("_Fade"), 0) << "fades run while paused";
}

TEST_F(LevelSettingsTest, ValidationFindsWhatWouldStallOrSpoilALevel) {
    const auto rail = [](std::string_view last) {
        return fmt::format("children:\n- base: markers/waypoint\n- {{base: markers/waypoint, {}}}", last);
    };
    // Each text is paired with the complaint it must cause. The first joins Event and 7 into the
    // handler name Event7; in the second, the later waypoint lies to the left of the earlier one;
    // and the row with Yrad clears DontSaveOnLevelEnter, so that the unknown scene is what remains
    // to report.
    const std::pair<std::string, std::string> cases[] = {
        {rail("at: [9, 3, 0], Waypoint: {Index: 1, EventOnReach: Event, EventIDOnReach: 7}"), "'Event7'"},
        {rail("at: [-9, 3, 0], Waypoint: {Index: 1}"), "must ascend"},
        {rail("at: [9, 3, 0], Waypoint: {Index: 1, Blocker: true}"), "past a blocker"},
        {rail("at: [9, 3, 0], Waypoint: {Index: 1, EnemiesToSpawn: [test/bystanding_enemy]}"),
         "no spawn point"},
        {"children: [{base: props/chest, ActiveObject: {EventOnActivate: ChestOpen}}]", "'ChestOpen'"},
        {"LevelSettings: {NextLevelPath: Yrad, DontSaveOnLevelEnter: false}", "no scene"},
        {"LevelSettings: {NextLevelPath: Yard}", "clear DontSaveOnLevelEnter"},
    };
    for (const auto& [yaml, complaint] : cases) {
        LoadSceneText("base: kits/yard\n" + yaml);
        for (const auto& component : World::FindComponents<Component>()) component->Validate();
        EXPECT_TRUE(TookError(complaint)) << complaint;
    }
}

}  // namespace
