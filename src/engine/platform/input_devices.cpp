/*
 * Empties SDL's event queue into the input system. Pump handles keys, mouse and window events
 * itself, passes fingers and pads to their own handlers, and brings the cursor in line once the
 * queue is empty. Wishes about the window are returned to the caller, not acted on here. Mouse and
 * fingers both end in Pointers::Report, with positions in pixels counted from the bottom left. Two
 * tables translate SDL's ids: `pads` leads from an instance id to the input system's pad, and a
 * finger's place in `fingers` is its pointer id.
 */
#include "engine/platform/input_devices.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/pointers.h"

namespace {

using Kind = PointerInput::Kind;

// The pad's buttons and axes are listed in the system's order, the axes after the buttons.
static_assert(static_cast<int>(PadElement::DPadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
// Serves both as the offset added to SDL's axis numbers and as the limit below which a button
// number is valid.
constexpr int FIRST_AXIS = static_cast<int>(PadElement::LeftStickX);
static_assert(static_cast<int>(PadElement::RightTrigger) == FIRST_AXIS + SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

/// `fraction` is measured from the window's top left.
Vec2 ToPixels(Uint32 windowID, Vec2 fraction) {
    // Stays 0 when the window is not found, which puts the position at the origin.
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowID)) SDL_GL_GetDrawableSize(window, &width, &height);
    // SDL counts y downwards, the game upwards: a fraction of 0.25 in a height of 800 becomes 600.
    return {fraction.x * static_cast<float>(width), (1 - fraction.y) * static_cast<float>(height)};
}

/// The mouse is measured in window units, of which a dense display has fewer than pixels.
void ReportMouse(Kind kind, Uint32 windowID, int x, int y, float scroll = 0,
                 MouseButton button = MouseButton::Left) {
    // Starts at 1, not 0, because the position is divided by it even when the window is not found.
    int width = 1;
    int height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(windowID)) SDL_GetWindowSize(window, &width, &height);
    // The half aims at the middle of a unit: in a width of 100, x = 0 gives 0.005 and x = 99 gives
    // 0.995, both inside the window.
    const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(width, height);
    Pointers::Report({kind, PointerInput::MOUSE, ToPixels(windowID, fraction), scroll, button});
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    using enum MouseButton;
    // In the order of SDL's button numbers, which start at 1 for the left; the check below keeps
    // the index inside this table.
    constexpr MouseButton BUTTONS[] = {Left, Middle, Right, Fourth, Fifth};
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_X2) return;
    const MouseButton button = BUTTONS[event.button - SDL_BUTTON_LEFT];
    const bool down = event.state == SDL_PRESSED;
    // The mouse is told twice: here as a device whose buttons are held, and below as a pointer
    // that goes down or up at a place.
    Input::Mouse().Report(static_cast<int>(button), down ? 1 : 0);
    ReportMouse(down ? Kind::Down : Kind::Up, event.windowID, event.x, event.y, 0, button);
}

void HandleWheel(const SDL_MouseWheelEvent& event) {
    // A purely sideways turn of the wheel has a y of 0 and is dropped.
    if (event.y != 0)
        ReportMouse(Kind::Scroll, event.windowID, event.mouseX, event.mouseY, static_cast<float>(event.y));
}

bool IsFullscreenKey(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT));
}

/// The model's identifier, and the serial number where the pad tells it.
std::string HardwareName(SDL_GameController* pad) {
    // Room for 32 hexadecimal digits and the closing zero.
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(pad)), guid, sizeof guid);
    const char* serial = SDL_GameControllerGetSerial(pad);
    return serial ? std::string(guid) + "/" + serial : guid;
}

}  // namespace

InputDevices::InputDevices() {
    // Keeps SDL from repeating a touch as a mouse event and the other way round, which would
    // report one press as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Not fatal: keyboard, mouse and touch work without pads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Pads are unavailable: {}", SDL_GetError());
    // Or an input method would swallow keys, and a phone would raise its keyboard.
    SDL_StopTextInput();
}

// ClosePad erases the entry it is given, which is what ends the loop. The pads are closed before
// the subsystem that owns them is shut down.
InputDevices::~InputDevices() {
    while (!pads.empty()) ClosePad(pads.back().instanceId);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputDevices::WindowRequests InputDevices::Pump() {
    WindowRequests requests;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: requests.quit = true; break;
            case SDL_KEYDOWN:
                // A held key repeats its press; without this, holding F11 would ask for the switch
                // again and again.
                if (event.key.repeat) break;
                if (IsFullscreenKey(event.key.keysym)) {
                    requests.toggleFullscreen = true;
                } else {
                    Input::Keyboard().Report(event.key.keysym.scancode, 1);
                }
                break;
            case SDL_KEYUP: Input::Keyboard().Report(event.key.keysym.scancode, 0); break;
            case SDL_MOUSEMOTION:
                ReportMouse(Kind::Move, event.motion.windowID, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
            case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_LEAVE) Pointers::Report({Kind::Leave});
                // A button held as the focus goes may be let go where this window is not told, and
                // would then seem held for good.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Mouse().ReleaseAll();
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(event); break;
            default: HandlePadEvent(event); break;
        }
    }
    ApplyCursor();
    return requests;
}

void InputDevices::HandlePadEvent(const SDL_Event& event) {
    switch (event.type) {
        // SDL sends a device index when a pad is added, but an instance id in the other pad
        // events.
        case SDL_CONTROLLERDEVICEADDED: OpenPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Higher button numbers would run into the elements that stand for axes.
            if (event.cbutton.button >= FIRST_AXIS) break;  // Paddles and touch pads.
            ReportPad(event.cbutton.which, event.cbutton.button, event.cbutton.state == SDL_PRESSED ? 1 : 0);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const int axis = event.caxis.axis;
            const bool countsDownward =
                axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
            // Full deflection, 32767, becomes 1. SDL's stick y grows downwards, so it is negated
            // below to make up positive; triggers and x keep their sign.
            const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            ReportPad(event.caxis.which, FIRST_AXIS + axis, countsDownward ? -value : value);
            break;
        }
        default: break;
    }
}

void InputDevices::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A laptop's touch pad reports fingers too, but it drives the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // Slots keep pointer ids small and steady. With fingers A and B in slots 0 and 1, lifting A
    // empties slot 0; the next finger takes 0 while B remains 1.
    auto slot = std::ranges::find(fingers, std::optional<int64_t>(finger.fingerId));
    if (slot == fingers.end()) {
        // A move or lift of a finger that was never seen going down has no slot and is ignored.
        if (event.type != SDL_FINGERDOWN) return;
        // An empty optional matches the first free slot; the list grows only when there is none.
        slot = std::ranges::find(fingers, std::optional<int64_t>());
        if (slot == fingers.end()) slot = fingers.emplace(fingers.end());
        *slot = finger.fingerId;
    }
    const int pointerId = static_cast<int>(slot - fingers.begin());
    const Vec2 position = ToPixels(finger.windowID, {finger.x, finger.y});
    if (event.type != SDL_FINGERUP) {
        Pointers::Report({event.type == SDL_FINGERDOWN ? Kind::Down : Kind::Move, pointerId, position});
        return;
    }
    Pointers::Report({Kind::Up, pointerId, position});
    // A lifted finger does not hover as a mouse does, so its pointer leaves right after going up.
    Pointers::Report({Kind::Leave, pointerId, position});
    // Emptied, not erased, since erasing would shift the pointer ids of the fingers after it.
    slot->reset();
}

void InputDevices::OpenPad(int deviceIndex) {
    const SDL_JoystickID instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad announced twice must not be connected twice.
    if (std::ranges::find(pads, instanceId, &Pad::instanceId) != pads.end()) return;
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        Log::Warning("Cannot open a pad: {}", SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(handle);
    pads.push_back({handle, instanceId, Input::ConnectPad(name ? name : "Pad", HardwareName(handle))});
}

void InputDevices::ClosePad(int32_t instanceId) {
    const auto pad = std::ranges::find(pads, instanceId, &Pad::instanceId);
    if (pad == pads.end()) return;
    // Comes before the erase, which ends the life of the entry that holds the id.
    Input::DisconnectPad(pad->id);
    SDL_GameControllerClose(pad->handle);
    pads.erase(pad);
}

void InputDevices::ReportPad(int32_t instanceId, int element, float value) {
    const auto pad = std::ranges::find(pads, instanceId, &Pad::instanceId);
    // Events may still name a pad that failed to open or is already closed.
    if (pad == pads.end()) return;
    if (Controller* controller = Input::FindPad(pad->id)) controller->Report(element, value);
}

void InputDevices::ApplyCursor() {
    // The two flags remember what SDL was last told, so it is called only on a change.
    if (cursorShown != Cursor::IsVisible()) {
        cursorShown = !cursorShown;
        SDL_ShowCursor(cursorShown ? SDL_ENABLE : SDL_DISABLE);
    }
    // A mouse that somebody fights with must not click outside the window. Any other stays free to leave.
    const bool capture = !cursorShown && !Input::SystemPlayer().Has(ControllerType::Mouse);
    if (capture != cursorCaptured) {
        cursorCaptured = capture;
        SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    }
}
