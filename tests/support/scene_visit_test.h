#pragma once

#include "core/level_settings.h"
#include "levels/story_script.h"
#include "support/player_test.h"

/// A visit to one of the game's scenes, whose level script is a `Script`, by heroes who cannot be hurt.
template <class Script>
class SceneVisitTest : public PlayerTest {
protected:
    static Script& Level() { return *LevelScript::Instance.As<Script>(); }

    /// Waits for the loading screen to go and the heroes to come in.
    void Arrive(const char* scene) {
        World::LoadSceneNow(scene);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !LevelSettings::IsPaused(); }));
        for (const Ref<CharController>& hero : StoryScript::Players()) hero->CantBeHurt = true;
        RunSeconds(0.5f);
    }
};
