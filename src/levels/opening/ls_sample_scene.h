#pragma once

#include "levels/story_script.h"

/// The developers' test scene. The key B knocks player 1 down, and its stands hand out presets and write what
/// the generators make to the log.
class LS_SampleScene : public StoryScript {
public:
    static void Describe(TypeInfo<LS_SampleScene>& type);

    void Event000();
    void Event10();
    void Event11();
    void TestArenaRotation();
    void TestArmorGeneration();
    void NewWpn();

    void OnStart() override;
    void OnStep() override;
};
