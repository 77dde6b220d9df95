#pragma once

#include "levels/story_script.h"

/// The ransacked village. Dying Daziv tells where the captives were taken, and the heroes fight their way
/// through the looters to the shore.
class LS_Level1Night_Script : public StoryScript {
public:
    Ref<CharController> dyingVillager;
    // Looters who are busy until the heroes come upon them.
    std::vector<Ref<AIController>> firstSlaves;
    Ref<AIController> firstStrongman;

    static void Describe(TypeInfo<LS_Level1Night_Script>& type);

    void Event000();
    void Event1();
    void Event11();
    void Event2();
    void DlgEvent2();
    void Event3();
    void Event4();
    void ScriptEvent1();
    void ScriptEvent2();
    void EventEnd();
    void Event500();
    void Event501();

private:
    bool exitReached = false;
};
