/*
 * Tells the opening as two chains that share the overlay. Event0 starts the slides, each held for
 * its time, faded out and replaced through TurnToSlide, and beside them a 40-second timer for the
 * logo. After the logo the story runs through island, forge, jetty, dark and house, moved on
 * mostly by the last spoken line of a part. An Event and a SelfEvent of the same number are
 * different steps: Event2 shows the logo, SelfEvent2 opens the forge.
 */
#include "levels/opening/cutscene_intro.h"

#include "camera_fx/pixel_snap.h"
#include "core/level_settings.h"
#include "core/objects/script_tween.h"
#include "core/save/persistence.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "levels/story_script.h"
#include "players/my_action_input.h"
#include "text/loc_mid.h"

namespace {

constexpr size_t SLIDE_COUNT = 4;
// Slide 0 ends in Event150 and slide 3 in Event153, so the handlers' numbers have to follow on
// without a gap.
constexpr int FIRST_SLIDE_EVENT = 150;
constexpr float FADE_SPEED = 0.5f;
constexpr float SECONDS_TO_LOGO = 40;
constexpr float LOGO_SECONDS = 5;
constexpr float SMITH_SECONDS = 4;

constexpr int HAMMER_BLOW = 1;
constexpr int DOOR = 2;
constexpr float HAMMER_VOLUME = 0.2f;
constexpr float DOOR_VOLUME = 0.4f;

bool AnybodyHoldsPause() {
    return MyActionInput::GetKeyDownB(0, MenuKey::Pause) ||
           (Persistence::GetNumPlayers() > 1 && MyActionInput::GetKeyDownB(1, MenuKey::Pause));
}

}  // namespace

void Cutscene_Intro::Describe(TypeInfo<Cutscene_Intro>& type) {
    type.Inherits<CutscenesUIController>();
    type.Fields(MEMBER(gameCamera), MEMBER(introSequence), MEMBER(slides), MEMBER(times), MEMBER(lightTween),
                MEMBER(logo), MEMBER(islandFlythrough), MEMBER(smithScene), MEMBER(fisherScene),
                MEMBER(houseScene), MEMBER(smithStrikeFX), MEMBER(smithStrikeAnchor),
                MEMBER(smithStrikeSound), MEMBER(doorSound));
    type.Handlers(MEMBER(CutsceneSkip), MEMBER(CustomEvent), MEMBER(Event0), MEMBER(Event150),
                  MEMBER(SelfEvent150), MEMBER(Event151), MEMBER(SelfEvent151), MEMBER(Event152),
                  MEMBER(SelfEvent152), MEMBER(Event153), MEMBER(SelfEvent153), MEMBER(Event2),
                  MEMBER(Event3), MEMBER(Event4), MEMBER(Event100), MEMBER(Event200), MEMBER(SelfEvent2),
                  MEMBER(Event201), MEMBER(SelfEvent201), MEMBER(Event300), MEMBER(SelfEvent3),
                  MEMBER(Event400), MEMBER(Event1000));
}
REGISTER_COMPONENT(Cutscene_Intro);

void Cutscene_Intro::Validate() const {
    // Extra entries pass; a missing one would make at() throw in the middle of the scene.
    if (slides.size() < SLIDE_COUNT || times.size() < SLIDE_COUNT) Complain("expected four slides and times");
}

void Cutscene_Intro::OnStart() {
    CutscenesUIController::OnStart();
    PixelSnap::UseGridOf(*gameCamera);
    Darken();
    SetText(LocMID::MM_Empty, "");
    mainImg->SetEnabled(false);
    TimeEvent(0.1f, 0);
}

void Cutscene_Intro::OnStep() {
    CutscenesUIController::OnStep();
    if (skip || AnybodyHoldsPause()) StoryScript::SkipToNextLevel();
}

void Cutscene_Intro::CustomEvent(int i) {
    if (i == HAMMER_BLOW) {
        World::Instantiate(smithStrikeFX, smithStrikeAnchor)->SetLocalPosition({});
        // Falls as the fade value rises: 0.2 at 0, 0.1 at 0.5, silent at 1. The door below has no
        // such damping.
        LevelSettings::PlaySound(smithStrikeSound, Lerp(HAMMER_VOLUME, 0.f, GetCurrentFadeLerp()));
    } else if (i == DOOR) {
        LevelSettings::PlaySound(doorSound, DOOR_VOLUME);
    }
}

void Cutscene_Intro::Event0() {
    overlaySpeed = FADE_SPEED;
    // Slide 0 is faded in without being switched on here, so it and introSequence must already be
    // active.
    HoldSlide(0);
    Log::Debug("EVENT0");
    PlayLine(LocMID::MM_INTRO_00);
    PlayLine(LocMID::MM_INTRO_01, 0.4f);
    PlayLine(LocMID::MM_INTRO_02, 0.8f);
    PlayLine(LocMID::MM_INTRO_03, 0.7f);
    TimeEvent(SECONDS_TO_LOGO, 2);
}

void Cutscene_Intro::HoldSlide(int index) {
    FadeToClear();
    TimeEvent(times.at(index), FIRST_SLIDE_EVENT + index);
}

// Runs from the SelfEvents, when the fade has finished, so the swap happens in the dark. The index
// must be at least 1, since the slide before it is switched off.
void Cutscene_Intro::TurnToSlide(int index) {
    lightTween->Restart();
    slides.at(index - 1)->SetActive(false);
    slides.at(index)->SetActive(true);
    HoldSlide(index);
}

void Cutscene_Intro::SelfEvent153() {
    introSequence->SetActive(false);
}

void Cutscene_Intro::Event2() {
    FadeToClear();
    logo->SetActive(true);
    mainImg->SetEnabled(false);
    TimeEvent(LOGO_SECONDS, 3);
}

void Cutscene_Intro::Event3() {
    FadeToDark();
    // The fade is given no number, so this timer brings on Event4; it has to outlast the fade for
    // the logo to vanish unseen.
    TimeEvent(LOGO_SECONDS, 4);
}

void Cutscene_Intro::Event4() {
    logo->SetActive(false);
    Event100();
}

void Cutscene_Intro::Event100() {
    FadeToClear();
    islandFlythrough->SetActive(true);
    PlayLine(LocMID::MM_INTRO_04, 0.1f);
    PlayLine(LocMID::MM_INTRO_05, 0.4f);
    PlayLine(LocMID::MM_INTRO_06, 0.5f, 200);
}

// These two lines must outlast the forge and the fades round it, or the jetty is never seen.
void Cutscene_Intro::SelfEvent2() {
    FadeToClear();
    islandFlythrough->SetActive(false);
    smithScene->SetActive(true);
    PlayLine(LocMID::MM_INTRO_07, 0.1f);
    PlayLine(LocMID::MM_INTRO_08, 0.1f, 300);
    // Runs beside the two lines: this timer leads to the jetty by way of Event201, while the
    // second line leads to Event300.
    TimeEvent(SMITH_SECONDS, 201);
}

void Cutscene_Intro::SelfEvent201() {
    smithScene->SetActive(false);
    fisherScene->SetActive(true);
    FadeToClear();
}

// The fade that follows takes the alpha from wherever the last one left it.
void Cutscene_Intro::Event300() {
    Darken();
    FadeToDark(3);
}

void Cutscene_Intro::SelfEvent3() {
    // Spoken in the dark: the overlay is not cleared until Event400, which first swaps the jetty
    // for the house.
    PlayLine(LocMID::MM_INTRO_09, 0.1f);
    PlayLine(LocMID::MM_INTRO_10, 0.1f, 400);
}

void Cutscene_Intro::Event400() {
    fisherScene->SetActive(false);
    houseScene->SetActive(true);
    FadeToClear();
    PlayLine(LocMID::MM_INTRO_11, 0.5f);
    PlayLine(LocMID::MM_INTRO_12, 0.1f, 1000);
}

void Cutscene_Intro::Event1000() {
    LevelSettings::FinishLevelG();
}
