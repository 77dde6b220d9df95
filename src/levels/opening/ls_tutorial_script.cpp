/*
 * Plays the duel, the reward and the invasion as a chain of numbered events: a queued line, a walk
 * or a timer names an event, and its handler sets up the next. Blows and deaths arrive through the
 * characters' OnHit and OnDie, which Event000 hooks up along with the lesson. BeginScript and
 * EndScript bracket the scenes in which blows must not count. The flags of one phase gate the
 * next, and Thing, Holds and Count show some of that state to callers who know it by name.
 */
#include "levels/opening/ls_tutorial_script.h"

#include "camera_fx/camera_parent_behavior.h"
#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "core/objects/active_object.h"
#include "core/objects/waypoint.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "core/scene_fact_names.h"
#include "engine/ui/text.h"
#include "text/loc_mid.h"
#include "ui/gui_driver.h"
#include "ui/ui_custom_popup.h"

namespace {

constexpr int FULL_LIFE = 0;
constexpr int EXP_FOR_WINNING = 300;
constexpr int EXP_FOR_LOSING = 100;
constexpr float SKILL_HINT_SECONDS = 180;
constexpr float EXPLOSION_VOLUME = 0.1f;
// Level with the teacher's place in depth, and 15 units further along x.
constexpr Vec3 TEACHER_EXIT{-20, 0, 8.24f};
constexpr float TITLE_SECONDS = 6;

}  // namespace

void LS_TutorialScript::Describe(TypeInfo<LS_TutorialScript>& type) {
    type.Inherits<StoryScript>();
    type.Fields(MEMBER(teacherChar), MEMBER(dummyObject), MEMBER(waypoint01), MEMBER(episodeText),
                MEMBER(worryingMusic), MEMBER(uiClassTutorialPrefab), MEMBER(riposteHelpPrefab),
                MEMBER(player2Collision), MEMBER(duelRing), MEMBER(touchHintObj));
    // PassExercise writes "OnDummyHit" as text, so that handler must stay listed here under the
    // same spelling.
    type.Handlers(MEMBER(Event000), MEMBER(Event2), MEMBER(Event10), MEMBER(OnDummyHit), MEMBER(Event12),
                  MEMBER(Event13), MEMBER(Event14), MEMBER(Event15), MEMBER(Event16), MEMBER(Event25),
                  MEMBER(Event500), MEMBER(Event11), MEMBER(Event115), MEMBER(Event116), MEMBER(Event117),
                  MEMBER(Event18), MEMBER(OnSkillTreeActivated), MEMBER(Event17), MEMBER(Event118),
                  MEMBER(Event119), MEMBER(EventEnd));
}
REGISTER_COMPONENT(LS_TutorialScript);

void LS_TutorialScript::OnStep() {
    StoryScript::OnStep();
    WatchAnimation();
    if (episodeGo) FadeEpisodeTitle();
}

// In the lesson the first blow earns a remark and the second starts the duel. Blows that land in
// script mode are dropped, so a quick flurry counts as one.
void LS_TutorialScript::OnTeacherHit(int) {
    if (LevelSettings::IsScriptActive()) return;
    LevelSettings::BeginScript();
    if (stage > 0) {
        Player()->Reanimate(FULL_LIFE);
        return PlayLine(LocMID::MM_LVLTUT_013, 0, 500);
    }
    HideHints();
    if (++numTeacherHits == 1) return PlayLine(LocMID::MM_LVLTUT_003, 0, 500);

    // The second blow needs no successor, so the counting handler goes. Clearing dummyHit ends the
    // lesson: OnDummyHit refuses to count from here on.
    teacherChar->OnHit.Remove(this, &LS_TutorialScript::OnTeacherHit);
    SetFriendly(teacherChar, false);
    dummyHit = false;
    PlayLine(LocMID::MM_LVLTUT_004, 0, 11);
}

// The duel begins.
void LS_TutorialScript::Event11() {
    LevelSettings::EndScript();
    // He stays immune through the spoken challenge and becomes open to throws, tackles and
    // knockdowns only as control returns.
    SetTeacherImmune(false);
}

void LS_TutorialScript::SetTeacherImmune(bool immune) {
    teacherChar->KnockdownImmunity = immune;
    teacherChar->Unthrowable = immune;
    teacherChar->TackleImmunity = immune;
}

void LS_TutorialScript::OnTeacherDie() {
    // Comes before the early return, so that he gets up even when the duel is already lost.
    teacherChar->Reanimate(FULL_LIFE);
    // He falls to the blow that has just felled his pupil: the pupil has still lost.
    if (duelDecided) return;
    // A win on Hard makes both calls, since this one does not ask for the difficulty.
    Persistence::SteamSetAchievment(SteamAchievments::BeatTeacherNonHard);
    if (Persistence::GetDifficulty() == Difficulty::Hard)
        Persistence::SteamSetAchievment(SteamAchievments::BeatTeacherHard);
    // Event116 reads this later to choose the reward.
    teacherDied = true;
    EndDuel(LocMID::MM_LVLTUT_005);
}

void LS_TutorialScript::OnPlayerDie() {
    Player()->Reanimate(FULL_LIFE);
    EndDuel(LocMID::MM_LVLTUT_006);
}

void LS_TutorialScript::EndDuel(LocMID verdict) {
    // Both may fall to one exchange of blows.
    if (std::exchange(duelDecided, true)) return;
    // OnPlayerDie listens from Event000 on, so the pupil can fall while the lesson still runs. It
    // must end in that case too.
    dummyHit = false;
    LevelSettings::BeginScript();
    PlayLine(verdict, 0, 115);
}

// Undoes the duel: the death handlers go, so that a later death cannot revive anybody here or
// reach EndDuel, and the teacher is friendly and out of reach again.
void LS_TutorialScript::StartStage1() {
    stage = 1;
    // Event000 made player 2 untouchable for the lesson and the duel. This lifts it.
    if (Player(1)) Player(1)->CantBeAttacked = false;
    teacherChar->OnDie.Remove(this, &LS_TutorialScript::OnTeacherDie);
    Player()->OnDie.Remove(this, &LS_TutorialScript::OnPlayerDie);
    SetTeacherImmune(true);
    teacherChar->CantBeAttacked = true;
    SetFriendly(teacherChar, true);
    PlayLine(LocMID::MM_LVLTUT_014, 0.1f, 116);
}

// The reward, won or lost.
void LS_TutorialScript::Event116() {
    LevelSettings::EndScript();
    player2Collision->SetActive(false);
    STANDARD_DIE_HANDLING();
    // If the pupil falls first and the teacher in the same exchange, OnTeacherDie returns before
    // it sets teacherDied, and the award is 100, not 300.
    Persistence::AddExpAll(teacherDied ? EXP_FOR_WINNING : EXP_FOR_LOSING);
    GUIDriver::OpenPopup(
        LocMID::MM_LVLTUT_015,
        "You've gained a level and a skillpoint!\nYou can spend it in game menu to improve "
        "your abilities. To spend skillpoints, press Start, then proceed to character menu.\n"
        "It's highly recommended to unlock special strike first!",
        PopupType::AcceptOnly, &Object(), 117);
}

// Each player reads about their class.
void LS_TutorialScript::Event117() {
    ShowClassHelp(0);
    if (Player(1)) NextFrameEvent([this] { ShowClassHelp(1); });
    TimeEvent(1, 18);
}

// The player must exist, as Event117 checks for player 2. The prefabs must follow the order of
// CharClass, and at() throws if the class has no entry.
void LS_TutorialScript::ShowClassHelp(int player) {
    GUIDriver::OpenPopupPrefab(uiClassTutorialPrefab.at(ToInt(Player(player)->CharacterClass)),
                               PopupType::AcceptOnly);
}

// The story waits until the skill tree has been opened.
void LS_TutorialScript::Event18() {
    ShowHintForSeconds(LocMID::MM_Hint_OpenSkillTree,
                       "Press {START} to go to PAUSE MENU, then navigate to CHARACTER menu, where you can "
                       "assign skillpoint!",
                       SKILL_HINT_SECONDS);
    // Opening the skill tree before this point has no effect on the story, because AwaitsSkillTree
    // is still false.
    treeEventEnable = true;
}

void LS_TutorialScript::OnSkillTreeActivated() {
    if (!AwaitsSkillTree()) return;
    // Makes AwaitsSkillTree false for good, so that a second visit to the tree cannot start the
    // invasion again.
    treeEventSet = true;
    HideHints();
    TimeEvent(2, 17);
}

// The first shot lands, and the warships come round the headland.
void LS_TutorialScript::Event17() {
    LevelSettings::BeginScript();
    LevelSettings::GetMusicAudioSource()->Stop();
    QarnResources::PlaySound(LibSoundEffect::Explosion, EXPLOSION_VOLUME);
    CameraParentBehavior::ShakeCamera(1);
    LevelSettings::LoadBackground();
    PlayLine(LocMID::MM_LVLTUT_016, 2.5f);
    PlayLine(LocMID::MM_LVLTUT_017, 0.5f);
    // Only the last of the queued lines names an event, so he does not run until all three have
    // been spoken.
    PlayLine(LocMID::MM_LVLTUT_018, 0.1f, 118);
}

// He runs for the village.
void LS_TutorialScript::Event118() {
    // The ring holds the teacher in, so it has to go before he is sent beyond it.
    duelRing->SetActive(false);
    RunTo(teacherChar, TEACHER_EXIT, 119);
}

// He is out of sight, and the path is open.
void LS_TutorialScript::Event119() {
    PlayMusic(worryingMusic);
    // Event 119 comes on his arrival at TEACHER_EXIT, so he is not hidden in mid-run.
    teacherChar->Object().SetActive(false);
    waypoint01->ScriptBlocked = false;
    LevelSettings::EndScript();
}

void LS_TutorialScript::EventEnd() {
    // Reaching the exit twice would otherwise start two timers and raise the game progress twice.
    if (std::exchange(exitReached, true)) return;
    episodeGo = true;
    // Made transparent before it is switched on, so that the title does not flash up at full
    // strength.
    episodeText->color.a = 0;
    episodeText->Object().SetActive(true);
    // The same length as the fade, so the level finishes as the title goes out.
    TimeEvent(TITLE_SECONDS, [] {
        Persistence::IncGameProgress();
        LevelSettings::FinishLevelG();
    });
}

// In over the first second and out over the last.
void LS_TutorialScript::FadeEpisodeTitle() {
    episodeTimer += Clock::STEP;
    // With 6 seconds this is 3 - |t - 3| held between 0 and 1: at 0.5 s it gives 0.5, from 1 s to
    // 5 s it stays at 1, at 5.5 s it is 0.5 again and at 6 s it is 0.
    episodeText->color.a = Clamp01(TITLE_SECONDS / 2 - std::abs(episodeTimer - TITLE_SECONDS / 2));
    // Falls to false past the last second, which hides the title below and stops OnStep from
    // calling here.
    episodeGo = episodeTimer <= TITLE_SECONDS;
    episodeText->Object().SetActive(episodeGo);
}

Ref<GameObject> LS_TutorialScript::Thing(std::string_view name) const {
    // A reference that is not set gives null, not a fault. Names unknown here go on to SceneFacts,
    // as in Holds and Count.
    if (name == Fact::Teacher) return teacherChar ? &teacherChar->Object() : nullptr;
    if (name == Fact::Dummy) return dummyObject ? &dummyObject->Object() : nullptr;
    return SceneFacts::Thing(name);
}

bool LS_TutorialScript::Holds(std::string_view name) const {
    if (name == Fact::LessonOn) return IsLessonOn();
    if (name == Fact::AwaitsSkillTree) return AwaitsSkillTree();
    return SceneFacts::Holds(name);
}

int LS_TutorialScript::Count(std::string_view name) const {
    // The exercise's position in the enum, from 0 for Strikes to 6 for Done, so reordering the
    // enum changes what callers read.
    if (name == Fact::Lesson) return static_cast<int>(CurrentLesson());
    return SceneFacts::Count(name);
}
