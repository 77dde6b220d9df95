#pragma once

#include "modes/scalable/scalable_level_script.h"

/// A mission that is won by walking to its end, so that the camp's loop can be played without fighting.
/// A hero who falls in it loses it, as in any mission.
class LS_WalkOverMission : public ScalableLevelScript {
public:
    /// The scene of such a mission, which leads back to the camp.
    static constexpr const char* SCENE = R"(
base: kits/yard
LevelSettings: {DontSaveOnLevelEnter: true, NextLevelPath: ZeruCampLevel}
LS_WalkOverMission: {}
children:
  - {base: markers/tripwire, at: [8, 0, 0], ActiveObject: {EventOnEntered: Won}}
)";

    static void Describe(TypeInfo<LS_WalkOverMission>& type);
    void OnStart() override;
    void Won();
};
