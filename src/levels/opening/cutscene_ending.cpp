/*
 * Plays the closing shot as a chain in which each handler sets the timer or fade that brings on
 * the next. The picture stays dark while the music rises, clears on the cliff and holds until
 * Event3 starts the camera drive; OnStep then moves the camera until camTween drops. A last fade
 * leads to SelfEvent5, which shows the title and reports the achievements, and Event6 ends the
 * level. With the default drive time that fade starts 8 + 0.1 + 5 + (5 + 3) = 21.1 seconds in.
 */
#include "levels/opening/cutscene_ending.h"

#include "camera_fx/pixel_snap.h"
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "text/loc_mid.h"

namespace {

constexpr float DARK_SECONDS = 8;
constexpr float MUSIC_FADE_SECONDS = 2;
constexpr float SECONDS_BEFORE_DRIVE = 5;
constexpr float SECONDS_AFTER_DRIVE = 3;
constexpr float TITLE_SECONDS = 4;

void ReportStoryAchievements() {
    using enum SteamAchievments;
    const bool twoPlayers = Persistence::GetNumPlayers() > 1;
    const auto hasNoPerks = [](int player) { return Persistence::GetPData(player)->perks == 0; };
    // Difficulties stack: Hard earns the first three entries, Easy just the first. In a two-player
    // game one player without perks is enough, and the second player's data is read only when
    // there is one.
    const std::pair<SteamAchievments, bool> achievements[] = {
        {PassedGameOnEasy, true},
        {PassedGameOnNormal, Persistence::GetDifficulty() != Difficulty::Easy},
        {PassedGameOnHard, Persistence::GetDifficulty() == Difficulty::Hard},
        {PassedTwoPlayers, twoPlayers},
        {SpendNoSkillpoints, hasNoPerks(0) || (twoPlayers && hasNoPerks(1))},
        {DontDrink, Persistence::GetVar("ach.healed") == 0},
    };
    for (const auto& [achievement, earned] : achievements) {
        if (earned) Persistence::SteamSetAchievment(achievement);
    }
}

}  // namespace

void Cutscene_Ending::Describe(TypeInfo<Cutscene_Ending>& type) {
    type.Inherits<CutscenesUIController>();
    type.Fields(MEMBER(gameCamera), MEMBER(cameraDriveX), MEMBER(cameraDriveTime));
    type.Handlers(MEMBER(Event0), MEMBER(Event2), MEMBER(Event100), MEMBER(Event3), MEMBER(Event4),
                  MEMBER(SelfEvent5), MEMBER(Event6));
}
REGISTER_COMPONENT(Cutscene_Ending);

void Cutscene_Ending::OnStart() {
    CutscenesUIController::OnStart();
    camPos = gameCamera->Object().Position();
    camFinalPos = camPos + Axis::Right * cameraDriveX;
    PixelSnap::UseGridOf(*gameCamera);
    Darken();
    SetText(LocMID::MM_Empty, "");
    TimeEvent(DARK_SECONDS, 0);
    LevelSettings::SetMusicVolumePercNow(0);
    LevelSettings::SetMusicVolumePerc(100, MUSIC_FADE_SECONDS);
}

void Cutscene_Ending::OnStep() {
    CutscenesUIController::OnStep();
    if (!camTween) return;
    cameraDriveTimer += Clock::STEP;
    const float progress = Clamp01(cameraDriveTimer / cameraDriveTime);
    // Interpolated from the unrounded ends each time, so snapping errors do not add up. At 2.5 of
    // 5 seconds a drive of -7 has moved the camera by -3.5 before snapping.
    gameCamera->Object().SetPosition(PixelSnap::Nearest(Lerp(camPos, camFinalPos, progress)));
    // Checked after the move, so the step that reaches 1 still puts the camera on its end point.
    camTween = progress < 1;
}

// The music has played in the dark for long enough.
void Cutscene_Ending::Event0() {
    TimeEvent(0.1f, 2);
}

void Cutscene_Ending::Event2() {
    mainImg->SetEnabled(false);
    Event100();
}

// The cliff comes into view.
void Cutscene_Ending::Event100() {
    FadeToClear();
    TimeEvent(SECONDS_BEFORE_DRIVE, 3);
}

// The camera turns to what the heroes see.
void Cutscene_Ending::Event3() {
    camTween = true;
    TimeEvent(cameraDriveTime + SECONDS_AFTER_DRIVE, 4);
}

// Dark again.
void Cutscene_Ending::SelfEvent5() {
    SetText(LocMID::MM_EndOfChapterI, "End of Chapter I");
    TimeEvent(TITLE_SECONDS, 6);
    ReportStoryAchievements();
}

void Cutscene_Ending::Event6() {
    LevelSettings::FinishLevelG();
}
