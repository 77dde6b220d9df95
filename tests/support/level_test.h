#pragma once

#include "core/level_script.h"
#include "core/level_settings.h"
#include "support/player_test.h"

/// A level script that notes the events 1 to 5 as they arrive.
class LS_Recorder : public LevelScript {
public:
    /// What "BerserkHitEvent" is noted as.
    static constexpr int BERSERK_HIT = 6;

    std::vector<int> heard;
    /// Runs inside each event's handler.
    std::function<void(int)> onEvent;

    static void Describe(TypeInfo<LS_Recorder>& type);

private:
    template <int NUMBER>
    void Hear() {
        heard.push_back(NUMBER);
        if (onEvent) onEvent(NUMBER);
    }
};

/// A hero on a bare floor under an LS_Recorder, with the voiced lines "Test/A", "Test/B" and "Test/C".
class LevelTest : public PlayerTest {
protected:
    using Events = std::vector<int>;

    LevelTest();

    /// `yaml` holds the scene's further keys.
    void EnterYard(const std::string& yaml = "") { Enter("base: kits/yard\nLS_Recorder: {}\n" + yaml); }

    static LS_Recorder& Script() { return *LevelScript::Instance.As<LS_Recorder>(); }
    /// Puts a hero somewhere on the floor, and lets triggers notice.
    void Place(float x, float z = 0, int player = 0);
    /// A registered enemy that only stands there.
    static Ref<CharController> SpawnDummy(float x);
};
