#pragma once

#include "core/scene_facts.h"
#include "levels/story_script.h"

class ActiveObject;
class Text;
class UICustomPopup;
class Waypoint;

/// The lesson on the cliff. Zeveda drills player 1 on a dummy (ls_tutorial_script_lesson.cpp) and fights a
/// duel, which two blows at him begin at any time; then the invasion cuts the evening short.
class LS_TutorialScript : public StoryScript, public SceneFacts {
public:
    /// The exercises in their order.
    enum class Lesson { Strikes, Combination, JumpStrike, Tackle, Finisher, Block, Done };

    Ref<CharController> teacherChar;
    Ref<ActiveObject> dummyObject;
    /// Holds the camera on the training ground until the teacher has left.
    Ref<Waypoint> waypoint01;
    Ref<Text> episodeText;
    Asset<AudioClip> worryingMusic;
    /// By `CharClass`.
    std::vector<Template> uiClassTutorialPrefab;
    Template riposteHelpPrefab;
    /// Keeps player 2 out of the lesson and the duel.
    Ref<GameObject> player2Collision;
    /// Keeps the teacher from being knocked out of the picture.
    Ref<GameObject> duelRing;
    Ref<UICustomPopup> touchHintObj;

    // What the scene tells of itself.
    Ref<GameObject> Thing(std::string_view name) const override;
    bool Holds(std::string_view name) const override;
    int Count(std::string_view name) const override;

    static void Describe(TypeInfo<LS_TutorialScript>& type);

    Lesson CurrentLesson() const { return substage0; }
    /// Until the duel begins.
    bool IsLessonOn() const { return dummyHit; }
    bool AwaitsSkillTree() const { return treeEventEnable && !treeEventSet; }

    void OnStep() override;

private:
    // The lesson
    void Event000();
    void Event2();
    void Event10();
    void OnDummyHit(int attackID);
    void CountExercise();
    void AskAgain();
    void PassExercise();
    void ConcludeLesson();
    void WatchAnimation();
    void Event12();
    void Event13();
    void Event14();
    void Event15();
    void Event16();
    void Event25();
    void Event500();

    // The duel
    void OnTeacherHit(int attackID);
    void Event11();
    void OnTeacherDie();
    void OnPlayerDie();
    void EndDuel(LocMID verdict);
    void SetTeacherImmune(bool immune);
    void Event115() { StartStage1(); }
    void StartStage1();
    void Event116();
    void Event117();
    void ShowClassHelp(int player);
    void Event18();

    // The invasion
    void OnSkillTreeActivated();
    void Event17();
    void Event118();
    void Event119();
    void EventEnd();
    void FadeEpisodeTitle();

    /// 0 until the duel is over, then 1.
    int stage = 0;
    Lesson substage0 = Lesson::Strikes;
    /// Successes in the current exercise.
    int substage0cnt = 0;
    bool dummyHit = false;
    /// The watched animation has begun.
    bool animProced = false;
    int numTeacherHits = 0;
    bool duelDecided = false;
    bool teacherDied = false;
    bool treeEventEnable = false;
    bool treeEventSet = false;
    bool exitReached = false;
    bool episodeGo = false;
    float episodeTimer = 0;
};
