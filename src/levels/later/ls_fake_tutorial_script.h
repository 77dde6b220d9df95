#pragma once

#include "levels/story_script.h"

/// The lesson's cliff staged for a recording: B makes one soldier strike, the other only stands there.
class LS_FakeTutorialScript : public StoryScript {
public:
    Ref<ScriptController> footOne;
    Ref<ScriptController> footTwo;

    static void Describe(TypeInfo<LS_FakeTutorialScript>& type);

    void OnStep() override;

    void Event000() {}
};
