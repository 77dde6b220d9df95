/*
 * Leads the pupil through the exercises, from the walk-in to the invitation to duel. Hits on the
 * dummy and finished animations meet in OnDummyHit, and CountExercise weighs them against
 * REPETITIONS. A passed exercise queues its closing lines, moves substage0 on and enters script
 * mode; the event after the last line leaves that mode and shows the next hint. Nothing counts in
 * between.
 */
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "engine/base/random.h"
#include "levels/opening/ls_tutorial_script.h"
#include "players/my_action_input.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"

namespace {

using Lesson = LS_TutorialScript::Lesson;

constexpr Vec3 TEACHER_PLACE{-35, 0, 8.24f};
constexpr float PUPIL_X = -43;
constexpr float ONLOOKER_X = -47;

constexpr float ONLOOKER_HINT_SECONDS = 15;
constexpr float FIRST_HINT_SECONDS = 90;
constexpr float EXERCISE_HINT_SECONDS = 95;
constexpr float DUEL_HINT_SECONDS = 60;

/// Successes that pass each exercise. After the last, so many hits make the hero wonder why.
constexpr int REPETITIONS[] = {3, 2, 2, 2, 1, 2, 11};

// Strikes, Finisher, Block and Done take the default and accept any attack. WatchAnimation relies
// on this when it reports with an ID of 0.
bool CountsFor(Lesson lesson, int attackID) {
    switch (lesson) {
        // Only the fourth strike counts, so the earlier blows of a chain add nothing.
        case Lesson::Combination: return attackID == AttackId::Strike4;
        case Lesson::JumpStrike: return attackID == AttackId::JumpStrike || attackID == AttackId::FallStrike;
        case Lesson::Tackle: return attackID == AttackId::Tackle;
        default: return true;
    }
}

void StartExercise(LocMID hint, const std::string& english) {
    // Leaving script mode is what lets OnDummyHit count again.
    LevelSettings::EndScript();
    LevelScript::ShowHintForSeconds(hint, english, EXERCISE_HINT_SECONDS, 0);
}

}  // namespace

// The pupils walk in.
void LS_TutorialScript::Event000() {
    LevelSettings::BeginScript();
    WalkTo(teacherChar, TEACHER_PLACE);
    WalkToX(Player(), PUPIL_X);
    Player()->OnDie.Add(this, &LS_TutorialScript::OnPlayerDie);
    // Stays hooked up until the second blow at him; the two death handlers stay until StartStage1.
    teacherChar->OnHit.Add(this, &LS_TutorialScript::OnTeacherHit);
    teacherChar->OnDie.Add(this, &LS_TutorialScript::OnTeacherDie);
    // The lesson is on from here, yet hits count only after Event10 has ended script mode.
    dummyHit = true;

    PlayLine(LocMID::MM_LVLTUT_000, 2);
    if (const Ref<CharController> onlooker = Player(1)) {
        // Event 2 raises the barrier on his arrival, so that it does not stand in his way as he
        // walks in.
        WalkTo(onlooker, {ONLOOKER_X, 0, onlooker->Object().LocalPosition().z + 1}, 2);
        onlooker->CantBeAttacked = true;
        PlayLine(LocMID::MM_LVLTUT_000_1, 0.2f);
    }
    PlayLine(LocMID::MM_LVLTUT_001, 0.2f);
    PlayLine(LocMID::MM_LVLTUT_002, 0.2f, 10);
}

// Player 2 stands behind the rope.
void LS_TutorialScript::Event2() {
    player2Collision->SetActive(true);
}

// The first exercise: any three blows.
void LS_TutorialScript::Event10() {
    LevelSettings::EndScript();
    if (Player(1)) {
        // Event2 does the same when player 2 arrives. Whichever comes first raises the barrier, so
        // it is up before practice begins.
        player2Collision->SetActive(true);
        ShowHintForSeconds(LocMID::MM_Hint_Tutorial1, "Player 2 does not actively participate in tutorial.",
                           ONLOOKER_HINT_SECONDS, 1);
    }
    ShowHintForSeconds(LocMID::MM_Hint_Attack, "Press {A} to attack", FIRST_HINT_SECONDS, 0);
    GUIDriver::OpenPopup(
        LocMID::MM_Popup_SkipTutorial,
        "If you already know the basics - you can skip tutorial at any time by attacking your teacher!",
        PopupType::AcceptOnly);
    if (MyActionInput::IsPlayerTouch(0)) {
        TimeEvent(0.2f, [this] { GUIDriver::OpenCustomPopup(touchHintObj, 1); });
    }
}

void LS_TutorialScript::OnDummyHit(int attackID) {
    // A hit must pass three gates: the lesson is on, nobody is in a scene, and the attack suits
    // the exercise.
    if (dummyHit && !LevelSettings::IsScriptActive() && CountsFor(substage0, attackID)) CountExercise();
}

// A finisher or a block needs no target, and counts when its animation is over.
void LS_TutorialScript::WatchAnimation() {
    const bool watchesBlock = substage0 == Lesson::Block && !LevelSettings::IsScriptActive();
    if (substage0 != Lesson::Finisher && !watchesBlock) return;
    const CharController& pupil = *Player();
    const bool performing = watchesBlock ? pupil.IsBlocking() : pupil.InState({pupil.AnimationHash_Finisher});
    // The exchange stores this step's state and hands back the last one, so the condition holds
    // only on the step at which the animation has just ended. A block held for many steps
    // therefore counts once.
    if (std::exchange(animProced, performing) && !performing) OnDummyHit(0);
}

void LS_TutorialScript::CountExercise() {
    // Indexed by the exercise, so REPETITIONS needs an entry for each value of Lesson, in the same
    // order.
    const int needed = REPETITIONS[static_cast<int>(substage0)];
    // Tested for equality on purpose: after the second block the count stays at 2, and a third
    // would make it 3, which does not pass the exercise again.
    if (++substage0cnt == needed) {
        PassExercise();
    } else if (needed == 2 && substage0cnt == 1) {
        // Reached after the first success where two are needed. Strikes (3), Finisher (1) and Done
        // (11) go by without a remark.
        AskAgain();
    }
}

void LS_TutorialScript::AskAgain() {
    LevelSettings::BeginScript();
    HideHints();
    // The draw runs from 0 to 1.99, so the two remarks are about equally likely. Event 500 then
    // gives control back with the count still at 1.
    PlayLine(Random::Range(0.f, 1.99f) < 1 ? "Levels/Tutorial/008_1" : "Levels/Tutorial/008_2", 0, 500);
}

void LS_TutorialScript::PassExercise() {
    // Cases that break go on to the shared tail, which enters script mode and moves to the next
    // exercise. Block and Done return instead, because neither may advance that way.
    switch (substage0) {
        case Lesson::Strikes:
            HideHints();
            PlayLine(LocMID::MM_LVLTUT_007, 0, 12);
            break;
        case Lesson::Combination:
            HideHints();
            PlayLine(LocMID::MM_LVLTUT_009, 0, 13);
            break;
        case Lesson::JumpStrike:
            PlayLine(LocMID::MM_LVLTUT_022, 0.2f);
            PlayLine(LocMID::MM_LVLTUT_023, 0.1f);
            PlayLine(LocMID::MM_LVLTUT_024, 0.1f, 14);
            break;
        case Lesson::Tackle:
            PlayLine(LocMID::MM_LVLTUT_025, 0.2f);
            PlayLine(LocMID::MM_LVLTUT_026, 0.2f);
            PlayLine(LocMID::MM_LVLTUT_027, 0.2f, 15);
            // The next two exercises accept any attack ID, so plain blows on the dummy would pass
            // them. With its event cleared, only WatchAnimation reports.
            dummyObject->EventOnHit.clear();
            break;
        case Lesson::Finisher:
            HideHints();
            PlayLine(LocMID::MM_LVLTUT_028, 0.2f);
            PlayLine(LocMID::MM_LVLTUT_029, 0.2f);
            PlayLine(LocMID::MM_LVLTUT_030, 0.2f);
            PlayLine(LocMID::MM_LVLTUT_031, 0.2f, 16);
            break;
        case Lesson::Block:
            // The count stays past its mark, so that nothing more counts until the lesson is concluded.
            HideHints();
            GUIDriver::OpenPopupPrefab(riposteHelpPrefab, PopupType::AcceptOnly);
            // Gives the dummy its event back, since the hits that follow the lesson are counted
            // from blows again.
            dummyObject->EventOnHit = "OnDummyHit";
            // ConcludeLesson does the work of the tail below for this case, 0.2 seconds later.
            return TimeEvent(0.2f, [this] { ConcludeLesson(); });
        case Lesson::Done:
            // Starting again from zero brings the thought back after every further 11 hits, for as
            // long as the pupil puts off the duel.
            substage0cnt = 0;
            return GUIDriver::OpenPopup(LocMID::MM_LVLTUT_020,
                                        " - Maybe I should prove to my old teacher, that I'm capable of much "
                                        "more than hitting dummies?",
                                        PopupType::AcceptOnly, &Object());
    }
    LevelSettings::BeginScript();
    // Cannot run past the end of the enum, because Done has returned above.
    substage0 = static_cast<Lesson>(static_cast<int>(substage0) + 1);
    substage0cnt = 0;
}

void LS_TutorialScript::ConcludeLesson() {
    LevelSettings::BeginScript();
    PlayLine(LocMID::MM_LVLTUT_010, 0.2f);
    PlayLine(LocMID::MM_LVLTUT_011, 0.2f);
    PlayLine(LocMID::MM_LVLTUT_012, 0.2f, 25);
    // Set here and not in PassExercise, so that the exercise is still Block, with its count full,
    // until the closing lines are queued.
    substage0 = Lesson::Done;
    substage0cnt = 0;
}

// PassExercise has already moved substage0 on, so this handler and the four after it only reopen
// the counting and show the hint.
void LS_TutorialScript::Event12() {
    StartExercise(LocMID::MM_Hint_Combination,
                  "To perform combination of attacks, press {A} button several times in a row");
}

void LS_TutorialScript::Event13() {
    StartExercise(LocMID::MM_Hint_JumpAttack, "Press {Y} to jump, then {A} to attack in mid-air");
}

void LS_TutorialScript::Event14() {
    StartExercise(LocMID::MM_Hint_TackleGamepad,
                  "Double press horizontal direction to run (or {ACC}), then {A} to attack");
}

void LS_TutorialScript::Event15() {
    StartExercise(LocMID::MM_Hint_FinishingMove,
                  "Press {RB} to perform finishing move when enemy is on the ground");
}

void LS_TutorialScript::Event16() {
    StartExercise(LocMID::MM_Hint_BlockMove, "Press {B} when enemy attacks to block incoming strike");
}

// He has invited the duel.
void LS_TutorialScript::Event25() {
    LevelSettings::EndScript();
    GUIDriver::OpenPopup(LocMID::MM_LVLTUT_021,
                         "There are more special moves and strikes, some of them are available right away, "
                         "while some can be unlocked with spending skillpoints.\n\n"
                         "See <color=green>'HELP'</color> section of menu for controls and tips.\n"
                         "See <color=green>'HOW TO PLAY'</color> section of menu for a full game guide.",
                         PopupType::AcceptOnly, &Object());
    // One keyboard among the two players is enough for the shortcuts to be shown.
    if (!MyActionInput::IsPlayerKeyboard(0) && !MyActionInput::IsPlayerKeyboard(1)) return;
    // Chained frame by frame, so that each message is opened after the one before it.
    NextFrameEvent([this] {
        GUIDriver::OpenPopup(
            LocMID::MM_Popup_KeyboardShortcuts,
            "On keyboard, press:\n\n<color=blue>F1</color> - for help\n"
            "<color=blue>F2</color> - for inventory\n<color=blue>F3</color> - for skill tree\n"
            "<color=blue>F4</color> - for controls",
            PopupType::AcceptOnly, &Object());
        NextFrameEvent([] {
            ShowHintForSeconds(LocMID::MM_Hint_AttackTeacher, "When you're ready - attack your teacher!",
                               DUEL_HINT_SECONDS, 0);
        });
    });
}

// A passing remark is over.
void LS_TutorialScript::Event500() {
    // Serves both AskAgain and the teacher's protest at the first blow. Neither changes the
    // exercise or its count, so practice goes on where it stopped.
    LevelSettings::EndScript();
}
