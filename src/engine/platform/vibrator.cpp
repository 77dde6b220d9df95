#include "engine/platform/vibrator.h"

#include <SDL.h>

namespace {

constexpr float STRENGTH = 0.7f;

/// Pads and wheels are haptic devices too, but they are not what a touch player holds.
SDL_Haptic* OpenBuiltIn() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        const char* name = SDL_HapticName(index);
        if (!name || !SDL_strcasestr(name, "vibra")) continue;
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device && SDL_HapticRumbleInit(device) == 0) return device;
        if (device) SDL_HapticClose(device);
    }
    return nullptr;
}

}  // namespace

void Vibrator::Vibrate(int milliseconds) {
    static SDL_Haptic* const device = OpenBuiltIn();
    if (device) SDL_HapticRumblePlay(device, STRENGTH, static_cast<Uint32>(milliseconds));
}
