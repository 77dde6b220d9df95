/*
 * Steps one option row by -1 or 1 and gives its value as text, for the menus that list the rows.
 * It keeps no state: each call works on the option records that Persistence holds. Numbers stop at
 * their limits, while the choices from a list wrap around.
 */
#include "ui/option_rows.h"

#include "core/g.h"
#include "core/save/persistence.h"
#include "menus/menu_helpers.h"
#include "players/zub_button.h"
#include "text/loc_mid.h"

namespace {

constexpr int SPEED_STEP = 5;
constexpr int VOLUME_STEP = 10;
// In percent.
constexpr int MIN_SCALE = 70, MAX_SCALE = 100, SCALE_STEP = 5;

struct Word {
    LocMID id;
    const char* english;
};

// Options store an index into LANGUAGE_NAMES and FILTER_WORDS, so reordering either changes what a
// stored value means.
constexpr std::array LANGUAGE_NAMES = {"ENG", "RUS"};
// Same order as DOUBLE_TAP_WORDS; here the option stores the seconds and not the index.
constexpr std::array DOUBLE_TAP_SECONDS = {0.13f, 0.3f, 0.5f};
constexpr Word DOUBLE_TAP_WORDS[] = {
    {LocMID::MM_Opts_Short, "short"}, {LocMID::MM_Opts_Normal, "medium"}, {LocMID::MM_Opts_Long, "long"}};
constexpr std::array<Word, 4> FILTER_WORDS = {{
    {LocMID::MM_Opts_Videofilter_None, "none"},
    {LocMID::MM_Opts_Videofilter_HQ2X, "HQ2X"},
    {LocMID::MM_Opts_Videofilter_CRT, "CRT"},
    {LocMID::MM_Opts_Videofilter_CRTWarp, "CRT+warp"},
}};

void StepVolume(int& volume, int step) {
    volume = Clamp(volume + step * VOLUME_STEP, 0, GameOptions::MAX_VOLUME);
}

void StepDoubleTap(float& seconds, int step) {
    // Exact comparison works for values that were stored from this table. Another value counts as
    // position 2, from which a step of 1 wraps to 0.13.
    const int position = seconds == DOUBLE_TAP_SECONDS[0] ? 0 : seconds == DOUBLE_TAP_SECONDS[1] ? 1 : 2;
    seconds = DOUBLE_TAP_SECONDS[Wrapped(position + step, DOUBLE_TAP_SECONDS.size())];
}

void StepScale(float& scale, int step) {
    // Steps in whole percent, so that float errors don't add up: 0.85 becomes 85, then 90, then
    // 0.9.
    scale =
        static_cast<float>(Clamp(RoundToInt(scale * 100) + step * SCALE_STEP, MIN_SCALE, MAX_SCALE)) / 100;
    ZubButton::Reinitialize();
}

std::string Said(const Word& word) {
    return G::Loc(word.id, word.english);
}

}  // namespace

void OptionRows::StepGameSpeed(int step) {
    int& speed = Persistence::GetGameOptions().GameSpeed;
    speed = Clamp(speed + step * SPEED_STEP, GameOptions::MIN_GAME_SPEED, GameOptions::MAX_GAME_SPEED);
}

void OptionRows::Change(OptionRow row, int step) {
    GameOptions& options = Persistence::GetGameOptions();
    GameOptionsExt& more = Persistence::GetGameOptionsExt();
    switch (row) {
        case OptionRow::Language:
            // Ignores the step: either direction moves on to the next language, and from RUS back
            // to ENG.
            options.Language = Wrapped(options.Language + 1, LANGUAGE_NAMES.size());
            return;
        case OptionRow::GameSpeed:
            // Tested before the step, because StepGameSpeed clamps and the excess can't be seen
            // afterwards.
            if (options.GameSpeed + step * SPEED_STEP > GameOptions::MAX_GAME_SPEED) {
                Persistence::SteamSetAchievment(SteamAchievments::GameSpeed130);
            }
            return StepGameSpeed(step);
        case OptionRow::MasterVolume: return StepVolume(options.MasterVolume, step);
        case OptionRow::VoiceVolume: return StepVolume(options.VoiceVolume, step);
        case OptionRow::MusicVolume: return StepVolume(options.MusicVolume, step);
        case OptionRow::DoubleTap: return StepDoubleTap(more.doubletapInterval, step);
        case OptionRow::Scale: return StepScale(more.scale, step);
        case OptionRow::VideoFilter: more.videoFilter = Wrapped(more.videoFilter + step, FILTER_WORDS.size());
    }
}

std::string OptionRows::ValueOf(OptionRow row) {
    const GameOptions& options = Persistence::GetGameOptions();
    const GameOptionsExt& more = Persistence::GetGameOptionsExt();
    const float seconds = more.doubletapInterval;
    switch (row) {
        case OptionRow::Language: return LANGUAGE_NAMES.at(options.Language);
        case OptionRow::GameSpeed: return fmt::format("{}%", options.GameSpeed);
        case OptionRow::MasterVolume: return std::to_string(options.MasterVolume);
        case OptionRow::VoiceVolume: return std::to_string(options.VoiceVolume);
        case OptionRow::MusicVolume: return std::to_string(options.MusicVolume);
        case OptionRow::DoubleTap:
            // Ranges, not equality, so a value outside the table gets a word too: 0.2 reads as
            // medium.
            return Said(DOUBLE_TAP_WORDS[seconds <= DOUBLE_TAP_SECONDS[0]   ? 0
                                         : seconds <= DOUBLE_TAP_SECONDS[1] ? 1
                                                                            : 2]);
        case OptionRow::VideoFilter: return Said(FILTER_WORDS.at(more.videoFilter));
        case OptionRow::Scale: break;
    }
    return fmt::format("{}%", RoundToInt(more.scale * 100));
}
