#pragma once

#include <string>

/// The main menu lists all but the last, and the pause menu all but the first.
enum class OptionRow {
    Language,
    GameSpeed,
    MasterVolume,
    VoiceVolume,
    MusicVolume,
    DoubleTap,
    VideoFilter,
    Scale
};

namespace OptionRows {

/// By a `step` of -1 or 1. The caller applies the options.
void Change(OptionRow row, int step);
/// The same, without the achievement for asking more than the top speed.
void StepGameSpeed(int step);
std::string ValueOf(OptionRow row);

}  // namespace OptionRows
