#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

/// The size of the window's drawing area in pixels; without a window, 1280 × 720 or whatever was last set.
namespace Screen {
Vec2 Size();
int Width();
int Height();
/// For runs without a window. World::Reset undoes it.
void SetSize(int width, int height);
}  // namespace Screen

/// The window and its OpenGL ES 3 context. A process opens one at most.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Draws without showing anything, and needs no display.
        bool offscreen = false;
    };

    /// Throws a std::runtime_error whose message is fit for the player.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    static bool IsOpen();
    static bool IsOffscreen();
    /// For tools and tests that want pictures: opens an offscreen window for the rest of the process, unless
    /// one is open. It follows Screen::SetSize.
    static void EnsureOffscreen();

    /// Shows what has been drawn. It waits for the display's refresh where the driver offers that.
    void Present();
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

private:
    SDL_Window* handle = nullptr;
    void* context = nullptr;
};
