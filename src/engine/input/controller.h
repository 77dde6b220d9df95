#pragma once

#include <string>
#include <vector>

#include "engine/input/elements.h"

/// A keyboard, mouse, pad or the touch controller. The device reports whenever it likes; what the game
/// reads changes only between frames. Controllers live as long as the input system, unplugged ones too.
class Controller {
public:
    Controller(ControllerType type, int id, std::string name, std::string hardwareName);

    const ControllerType type;
    const int id;  ///< Unique within the type, and the same after a pad is plugged in again.
    const std::string name;
    const std::string hardwareName;

    float Value(int element) const { return states.at(static_cast<size_t>(element)).value; }
    float PreviousValue(int element) const { return states.at(static_cast<size_t>(element)).previous; }
    bool GetButtonDown(int element) const;

    /// What the device says. Elements the controller does not have are ignored.
    void Report(int element, float value);
    void ReleaseAll();

    /// Shows the game what was reported. A button changes once at most, and not before the simulation has
    /// seen its last change, so that neither a short tap nor the gap in a double tap is lost.
    void Publish();
    void MarkSeen();

private:
    struct State {
        float value = 0;
        float previous = 0;
        float reported = 0;
        int queuedFlips = 0;
        bool seen = true;
        bool isButton = false;
    };

    std::vector<State> states;
};
