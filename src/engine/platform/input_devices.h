#pragma once

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

/// The real keyboard, mouse, touch screen and pads. It empties the system's event queue into the input
/// system.
class InputDevices {
public:
    /// What the user asked of the window.
    struct WindowRequests {
        bool quit = false;
        bool toggleFullscreen = false;  ///< F11 or Alt+Enter.
    };

    InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;
    ~InputDevices();

    /// Once before each frame.
    WindowRequests Pump();

private:
    struct Pad {
        _SDL_GameController* handle;
        int32_t instanceId;  ///< The system's number, new at every plugging.
        int id;
    };

    void HandlePadEvent(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void OpenPad(int deviceIndex);
    void ClosePad(int32_t instanceId);
    void ReportPad(int32_t instanceId, int element, float value);
    void ApplyCursor();

    std::vector<Pad> pads;
    /// The system's id of each finger on the screen, by pointer id.
    std::vector<std::optional<int64_t>> fingers;
    bool cursorShown = true;
    bool cursorCaptured = false;
};
