#pragma once

#include "engine/animation/animation_clip.h"
#include "levels/story_script.h"

/// The camp before Zeru's walls. Zeveda briefs the heroes on the siege, and once they have heard him out they
/// can tell him they are ready: his warriors charge and the assault begins. The way back leads to the map.
class LS_ZeruEntrance : public StoryScript {
public:
    /// How far the briefing has gone. It is forgotten when the heroes leave the camp.
    enum class Stage { NotGreeted, Greeted, Briefed };

    Ref<CharController> teacherCC;
    /// His idle clip while nobody talks to him, and while somebody does.
    Asset<AnimationClip> teacherMap;
    Asset<AnimationClip> teacherTalk;
    /// They charge when the heroes are ready.
    std::vector<Ref<ScriptController>> warriors;

    static void Describe(TypeInfo<LS_ZeruEntrance>& type);

    void Event000();
    void OnTeacherTalk();
    void Event50();
    void DlgEvent0();
    void Event1();
    void DlgEvent1();
    void Event2();
    void DlgEvent2();
    void Event3();
    void DlgEvent3();
    void DlgEvent55();
    void Event56();
    void DlgEvent100();
    void Event100();
    void EventOnLeave();

    Stage GetStage() const { return stage; }

private:
    void EndTeacherTalk();

    Stage stage = Stage::NotGreeted;
};
