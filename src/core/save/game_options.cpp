/*
 * Repairs options that are out of range and converts the extended ones to and from a map of named
 * numbers. From and StoreIn both walk ForEachOption, so an option's key, field and range are
 * stated once for reading and writing.
 */
#include "core/save/game_options.h"

#include <array>
#include <cmath>

#include "text/localization.h"

namespace {

// In the order of GameOptionsExtKey, which indexes it. These strings are the stored names, so a
// changed one no longer finds its old value.
constexpr std::array GameOptionsExtKeys = {"DoubleTapInterval", "VideoFilter", "Scale",
                                           "Touch Scale",       "Stick Type",  "Haptics"};

/// The menus reach the ends of a range by adding up steps, which may overshoot by a rounding error.
constexpr float RANGE_SLACK = 0.005f;

/// Calls `visit(key, field, lowest, highest)` for each option.
void ForEachOption(auto& options, auto visit) {
    using enum GameOptionsExtKey;
    visit(DoubleTapInterval, options.doubletapInterval, 0.13f, 0.5f);
    visit(VideoFilter, options.videoFilter, 0.f, 3.f);
    visit(Scale, options.scale, 0.7f, 1.f);
    visit(TouchScale, options.touchScale, 0.5f, 2.f);
    visit(StickType, options.stickType, 0.f, 1.f);
    visit(Haptics, options.haptics, 0.f, 1.f);
}

}  // namespace

void GameOptions::Mend() {
    const auto mend = [this](int GameOptions::*option, int lowest, int highest) {
        // Takes the default instead of the nearest bound: a game speed of 140 becomes 120, not
        // 130.
        if (this->*option < lowest || this->*option > highest) this->*option = GameOptions().*option;
    };
    mend(&GameOptions::MasterVolume, 0, MAX_VOLUME);
    mend(&GameOptions::VoiceVolume, 0, MAX_VOLUME);
    mend(&GameOptions::MusicVolume, 0, MAX_VOLUME);
    mend(&GameOptions::Language, 0, static_cast<int>(Localization::Lang::COUNT) - 1);
    mend(&GameOptions::GameSpeed, MIN_GAME_SPEED, MAX_GAME_SPEED);
}

std::string GameOptionsExt::GetKey(GameOptionsExtKey k) {
    return GameOptionsExtKeys.at(static_cast<size_t>(k));
}

GameOptionsExt GameOptionsExt::From(const Values& values) {
    GameOptionsExt options;
    ForEachOption(options, [&]<class T>(GameOptionsExtKey key, T& field, float lowest, float highest) {
        const auto stored = values.find(GetKey(key));
        if (stored == values.end()) return;
        // Whole-number options are stored as floats too. Rounding first makes 0.999 a 1, where the
        // cast alone would cut it to 0.
        const float value = std::is_integral_v<T> ? std::nearbyint(stored->second) : stored->second;
        // A value within the slack is kept as it is, so a scale of 1.004 stays 1.004. NaN fails
        // both comparisons and leaves the default.
        if (value >= lowest - RANGE_SLACK && value <= highest + RANGE_SLACK) field = static_cast<T>(value);
    });
    return options;
}

void GameOptionsExt::StoreIn(Values& values) const {
    ForEachOption(*this, [&](GameOptionsExtKey key, auto field, float, float) {
        values[GetKey(key)] = static_cast<float>(field);
    });
}
