/*
 * Plays the temple's closing scene and the ride down on the lift. StartEndLevel walks the mage and
 * the heroes to their places, and OneInPlace holds the talk until the last of them arrives. From
 * there finished lines, a dialogue choice and timers pass control along: the spell, the shields,
 * the waking lift, the soldiers and the end of the level. OnStep moves the lift throughout, and
 * carries the heroes with it once StartLift has set the flag. The list of hero objects is shared
 * by the walk, the arrival count and the ride, so it has to be filled before them.
 */
#include "levels/later/ls_level_temple.h"

#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/audio/audio_source.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

constexpr float MAGE_WALK = 12;
/// Where the heroes stand, from the mage's starting place: on the lift, before the gates.
constexpr float HEROES_FROM_MAGE = 20;
constexpr float NEXT_HERO_RIGHT = 2;
constexpr float NEXT_HERO_BACK = 1.2f;
constexpr float SOLDIERS_RUN = 12;
constexpr float LIFT_DROP = 10;
constexpr float LINE_DELAY = 0.2f;
/// Seconds.
constexpr float SHAKE = 0.2f;
constexpr int COMPLETION_EXP = 100;

}  // namespace

void LS_LevelTemple::Describe(TypeInfo<LS_LevelTemple>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(gatesBlocker), MEMBER(zuzodiSC), MEMBER(enemySC00), MEMBER(enemySC01),
                MEMBER(shieldFX), MEMBER(liftMover), MEMBER(moveTotalTime), MEMBER(AttachPlayerToMover),
                MEMBER(liftVFX), MEMBER(liftLightning), MEMBER(liftSoundSrc));
    type.Handlers(MEMBER(Event000), MEMBER(EventGatesFree), MEMBER(StartEndLevel), MEMBER(Event5),
                  MEMBER(Event100), MEMBER(Event6), MEMBER(DlgEvent0), MEMBER(Event7), MEMBER(Event8),
                  MEMBER(Event9), MEMBER(Event91), MEMBER(Event10), MEMBER(Event11), MEMBER(Event12),
                  MEMBER(Event13));
}
REGISTER_COMPONENT(LS_LevelTemple);

void LS_LevelTemple::OnStep() {
    StoryScript::OnStep();
    // Handed over before the step, so the heroes move with the lift from the first step after the
    // flag is set. Until then the list is empty and the lift has no riders.
    ride.SetRiders(AttachPlayerToMover ? playerTransforms : std::vector<Ref<GameObject>>{});
    ride.Step(Clock::STEP);
}

void LS_LevelTemple::FillPlayerTransforms() {
    // Cleared first, since a second call would otherwise list the heroes twice and upset the
    // arrival count.
    playerTransforms.clear();
    for (const Ref<CharController>& hero : Players()) playerTransforms.push_back(&hero->Object());
}

void LS_LevelTemple::Event000() {
    STANDARD_DIE_HANDLING();
    FillPlayerTransforms();
}

void LS_LevelTemple::EventGatesFree() {
    gatesBlocker->SetActive(false);
}

// At the gates the mage comes up behind them.
void LS_LevelTemple::StartEndLevel() {
    // Covers the case where Event000 has not filled the list. With an empty one no hero would be
    // sent to his place.
    if (playerTransforms.empty()) FillPlayerTransforms();
    LevelSettings::BeginScript(true);
    GameObject& mage = zuzodiSC->Object();
    const Vec3 start = mage.LocalPosition();
    mage.SetActive(true);
    TakeControl(zuzodiSC);
    WalkTo(zuzodiSC, start + Vec3(MAGE_WALK, 0, 0), 5);
    for (size_t i = 0; i < playerTransforms.size(); ++i) {
        const float index = static_cast<float>(i);
        // Reckoned from the mage's starting place, not from where he stops. If he starts at x = 0
        // he walks to 12, and the heroes stand at 20 and 22, the second 1.2 further along z. Each
        // keeps his own height.
        const Vec3 place{start.x + HEROES_FROM_MAGE + NEXT_HERO_RIGHT * index,
                         playerTransforms[i]->LocalPosition().y, start.z + NEXT_HERO_BACK * index};
        WalkTo(playerTransforms[i]->GetComponent<CharController>(), place, 100);
    }
}

void LS_LevelTemple::Event5() {
    OneInPlace();
}

void LS_LevelTemple::Event100() {
    OneInPlace();
}

// The talk waits for whoever comes last, the mage or a hero.
void LS_LevelTemple::OneInPlace() {
    // The extra one is the mage. With two heroes the first two arrivals stop here and the third
    // starts the talk; a later call would no longer match, so the talk cannot start twice.
    if (++inPlace != static_cast<int>(playerTransforms.size()) + 1) return;
    TurnHeroesLeft();
    PlayLines({LocMID::MM_TEMPLE_00, LocMID::MM_TEMPLE_01}, LINE_DELAY, 6);
}

void LS_LevelTemple::TurnHeroesLeft() {
    for (const Ref<GameObject>& hero : playerTransforms)
        Puppet(hero->GetComponent<CharController>())->Rotate(-1);
}

void LS_LevelTemple::Event6() {
    GUIDriver::ShowDialogue({{0, LocMID::MM_TEMPLE_02, "You speak our tongue?"}}, "");
}

void LS_LevelTemple::DlgEvent0() {
    PlayLine(LocMID::MM_TEMPLE_03, LINE_DELAY, 7);
}

void LS_LevelTemple::Event7() {
    zuzodiSC->Strike(SPELL_ATTACK);
    // The spell's effect hangs on this timer and not on a hit: the shields flare 1.7 seconds after
    // the strike begins.
    TimeEvent(1.7f, 8);
}

// The spell breaks on a shield that none of them knew they had, and throws them down.
void LS_LevelTemple::Event8() {
    for (const Ref<CharController>& hero : Players()) ShowShield(hero, shieldFX, {1, 0, ""});
    QarnResources::PlaySound(LibSoundEffect::CrystalHit, 0.3f);
    // A loop of its own, so that every shield is up before the first hero is thrown down.
    for (const Ref<CharController>& hero : Players()) hero->ForceKnockdown(-1, 1);
    TimeEvent(2, 9);
}

// The lift stirs as he wonders, and wakes as he notices it.
void LS_LevelTemple::Event9() {
    // The numbers do not follow the order of play: 91 comes with the first line and shows the
    // lift's effect, 10 comes with the second and starts the ride.
    PlayLine(LocMID::MM_TEMPLE_04, LINE_DELAY, 91);
    PlayLine(LocMID::MM_TEMPLE_05, LINE_DELAY, 10);
}

void LS_LevelTemple::Event91() {
    liftVFX->SetActive(true);
}

// The lift wakes.
void LS_LevelTemple::Event10() {
    CameraParentBehavior::ShakeCamera(SHAKE);
    liftLightning->SetActive(true);
    liftSoundSrc->Play();
    StartLift();
    // The level is completed as the ride begins, while FinishLevelG waits for Event13, after the
    // last lines and the soldiers.
    CompleteLevel(COMPLETION_EXP);
    TimeEvent(2, 11);
}

void LS_LevelTemple::StartLift() {
    LevelSettings::BeginScript(true);
    AttachPlayerToMover = true;
    TurnHeroesLeft();
    // The lift goes 10 units straight down over moveTotalTime; OnStep does the moving.
    ride.Start(liftMover, {0, -LIFT_DROP, 0}, moveTotalTime);
}

void LS_LevelTemple::Event11() {
    PlayLines({LocMID::MM_TEMPLE_06, LocMID::MM_TEMPLE_07}, LINE_DELAY, 12);
}

void LS_LevelTemple::Event12() {
    for (const Ref<ScriptController>& soldier : {enemySC00, enemySC01}) {
        soldier->Object().SetActive(true);
        TakeControl(soldier);
        // No arrival event is given, so the end of the level does not depend on the soldiers
        // getting there. The two-second timer below decides it.
        RunTo(soldier, soldier->Object().LocalPosition() + Vec3(SOLDIERS_RUN, 0, 0));
    }
    TimeEvent(2, 13);
}

void LS_LevelTemple::Event13() {
    // Counted before FinishLevelG, so the progress is already in place when the level starts to
    // end.
    Persistence::IncGameProgress();
    LevelSettings::FinishLevelG();
}
