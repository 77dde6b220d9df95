#pragma once

#include <map>
#include <string>

struct GameOptions {
    /// Part of the file's name, so options of another version are simply not found.
    static constexpr int OPTIONS_VERSION = 6;
    static constexpr int MAX_VOLUME = 100;
    static constexpr int MIN_GAME_SPEED = 90;
    static constexpr int MAX_GAME_SPEED = 130;

    int version = OPTIONS_VERSION;
    int MasterVolume = MAX_VOLUME;
    int VoiceVolume = MAX_VOLUME;
    int MusicVolume = MAX_VOLUME;
    int Language = 0;     ///< A `Localization::Lang`.
    int GameSpeed = 120;  ///< Percent.

    float GetGameSpeed() const { return static_cast<float>(GameSpeed) / 100; }

    /// Gives every option that is out of range its default.
    void Mend();
};

enum class GameOptionsExtKey { DoubleTapInterval, VideoFilter, Scale, TouchScale, StickType, Haptics };

/// Options that are stored by name, so that one can be added without a new options version.
struct GameOptionsExt {
    using Values = std::map<std::string, float>;

    float doubletapInterval = 0.13f;  ///< Seconds.
    int videoFilter = 0;
    float scale = 1;
    float touchScale = 1;
    int stickType = 0;
    int haptics = 0;

    static std::string GetKey(GameOptionsExtKey k);

    /// An option that is missing or out of range has its default.
    static GameOptionsExt From(const Values& values);
    /// Other keys in `values` stay.
    void StoreIn(Values& values) const;
};
