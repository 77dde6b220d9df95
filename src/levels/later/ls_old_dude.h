#pragma once

#include "levels/story_script.h"

/// The old hunter's hut in the forest. He talks to whoever visits; once he has been heard out on all three
/// topics he offers his hunter's garment for the name of the First Hunter, which the temple's tombs give.
class LS_OldDude : public StoryScript {
public:
    static constexpr const char* sQuestion = "OldDudeQuestion";
    static constexpr const char* sAnswer = "OldDudeAnswer";
    static constexpr const char* sQuestFinished = "OldDudeQuest";

    /// The garment on his shoulders, gone once he has given it away.
    Ref<GameObject> garment;

    static void Describe(TypeInfo<LS_OldDude>& type);

    void Event000();
    void OnLeaveTown();
    void OldDudeTalk();
    void Event1();
    void Event2();
    void Event4();
    void Event8();
    void Event12();
    void Event15();
    void Event100();
    void Event101();
    void Event102();
    void DlgEvent0();
    void DlgEvent1();
    void DlgEvent2();
    void DlgEvent3();
    void DlgEvent4();
    void DlgEvent5();
    void DlgEvent6();
    void DlgEvent7();
    void DlgEvent9();
    void DlgEvent10();
    void DlgEvent11();
    void DlgEvent12();
    void EndEvent();

private:
    void Say(std::initializer_list<LocMID> lines, int evtID = NO_EVENT);
    void Next0();

    bool topic1Covered = false;
    bool topic2Covered = false;
    bool topic3Covered = false;
};
