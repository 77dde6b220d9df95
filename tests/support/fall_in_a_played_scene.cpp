/*
 * Builds a per-frame callback that counts the starts of script mode in one level and strikes the
 * heroes down once, a second into the chosen one.
 */
#include "support/fall_in_a_played_scene.h"

#include "characters/char_controller.h"
#include "core/level_settings.h"
#include "levels/story_script.h"

// `fallen` is held by reference and must outlive the callback.
std::function<void()> FallInAPlayedScene(std::string level, int nth, bool& fallen) {
    struct Watch {
        int loads = -1;
        int scenes = 0;
        bool playing = false;
        float seconds = 0;
    };
    return [level = std::move(level), nth, &fallen, watch = Watch{}]() mutable {
        if (World::SceneName() != level) return;
        // A new load starts the count again from zero.
        if (World::SceneLoadCount() != watch.loads) watch = {.loads = World::SceneLoadCount()};
        const bool playing = LevelSettings::IsScriptActive();
        if (playing && !watch.playing) {
            ++watch.scenes;
            watch.seconds = 0;
        }
        watch.playing = playing;
        watch.seconds += Clock::FRAME;
        if (fallen || !playing || watch.scenes != nth || watch.seconds < 1) return;
        for (const Ref<CharController>& hero : StoryScript::Players()) hero->Spike(0);
        fallen = true;
    };
}
