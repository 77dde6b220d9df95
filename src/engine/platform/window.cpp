/*
 * Opens the window with its OpenGL ES context and answers how large the picture is. The file's
 * shared state tells three cases apart: no window, an offscreen one that only carries a context,
 * and one on the screen, the only case in which `shownWindow` is set. Screen asks the window for
 * its size in the last case and uses a stored size in the others. The constructor starts video,
 * creates window and context in that order, and the destructor undoes it in reverse.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/phase.h"

namespace {

constexpr Vec2 USUAL_SIZE{1280, 720};
constexpr int MIN_WIDTH = 512;
constexpr int MIN_HEIGHT = 288;

// Changed by SetSize and put back by the reset hook; it has no effect while a window is on the
// screen.
Vec2 sizeWithoutWindow = USUAL_SIZE;
SDL_Window* shownWindow = nullptr;
bool windowOpen = false;

const PhaseHook resetHook(Phase::Reset, [] { sizeWithoutWindow = USUAL_SIZE; });

void StartVideo(bool offscreen) {
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // Override priority makes the hint win over a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Tools have no event loop in which SDL's own handling of Ctrl+C would be seen.
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(
            fmt::format("Cannot open a window: no display was found ({}).", SDL_GetError()));

    // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is a deliberate choice, so even one that shows nothing is
    // accepted then.
    if (!offscreen && !driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "Cannot open a window: no display was found. Start the game from a desktop.");
    }
}

}  // namespace

Vec2 Screen::Size() {
    if (!shownWindow) return sizeWithoutWindow;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(shownWindow, &width, &height);
    // At least 1 each way, so that an aspect ratio can be taken from it.
    return Vec2(std::max(width, 1), std::max(height, 1));
}

int Screen::Width() {
    return static_cast<int>(Size().x);
}

int Screen::Height() {
    return static_cast<int>(Size().y);
}

void Screen::SetSize(int width, int height) {
    sizeWithoutWindow = Vec2(std::max(width, 1), std::max(height, 1));
}

Window::Window(const Options& options) {
    StartVideo(options.offscreen);
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // An offscreen window only carries the context; the renderer draws into a texture in its place.
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.offscreen ? 1 : options.width, options.offscreen ? 1 : options.height,
                              flags);
    context = handle ? SDL_GL_CreateContext(handle) : nullptr;
    if (!context) {
        // Copied before the cleanup, whose calls could replace SDL's message. The cleanup is done
        // by hand because a constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        if (handle) SDL_DestroyWindow(handle);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            fmt::format("Cannot draw: the graphics driver offers no OpenGL ES 3 ({}).", reason));
    }

    // Set only after the last throw, so a failed attempt does not count as an open window.
    windowOpen = true;
    if (options.offscreen) return;
    shownWindow = handle;
    SDL_SetWindowMinimumSize(handle, MIN_WIDTH, MIN_HEIGHT);
    // Makes Present wait for the display's refresh where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    if (options.fullscreen) SetFullscreen(true);
}

Window::~Window() {
    windowOpen = false;
    shownWindow = nullptr;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() {
    return windowOpen;
}

bool Window::IsOffscreen() {
    return windowOpen && !shownWindow;
}

void Window::EnsureOffscreen() {
    // A window that is already open, shown or not, has a context to draw with.
    if (windowOpen) return;
    // Never closed: unloading the driver at exit would only make its allocations look like leaks.
    [[maybe_unused]] static const Window* const window = new Window({.offscreen = true});
}

void Window::Present() {
    if (shownWindow) SDL_GL_SwapWindow(handle);
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    // The desktop kind covers the screen at its current resolution and changes no display mode. A
    // failure is only logged.
    if (SDL_SetWindowFullscreen(handle, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Cannot switch to or from full screen: {}", SDL_GetError());
}
