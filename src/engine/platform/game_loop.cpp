#include "engine/platform/game_loop.h"

#include "engine/audio/audio_output.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input_devices.h"
#include "engine/platform/window.h"
#include "engine/render/rendering.h"
#include "engine/scene/world.h"

void RunGameLoop(Window& window) {
    InputDevices devices;
    AudioOutput audio;
    FramePacer pacer;
    while (!World::QuitRequested()) {
        const int frames = pacer.AwaitFrames();
        const InputDevices::WindowRequests requests = devices.Pump();
        if (requests.quit) return;
        if (requests.toggleFullscreen) window.SetFullscreen(!window.IsFullscreen());
        for (int i = 0; i < frames; ++i) World::RunFrame();
        audio.Update();
        // A scene on its way out would be drawn and readied for a single frame, as the boot scene always is.
        if (World::SceneRequested()) {
            pacer.Restart();
            continue;
        }
        Rendering::DrawFrame();
        window.Present();
        Rendering::WarmUpFor(Rendering::WARM_UP_EACH_PICTURE);
    }
}
