#include "ui/ui_options_ingame.h"

#include "core/g.h"
#include "core/qarn_resources.h"
#include "core/save/persistence.h"
#include "engine/ui/text.h"
#include "players/keys.h"
#include "players/zub_button.h"

namespace {

enum class Row { GameSpeed, MasterVolume, VoiceVolume, MusicVolume, DoubleTap, VideoFilter, Scale };

constexpr float SOUND_VOLUME = 0.1f;
constexpr int SPEED_STEP = 5;
constexpr int VOLUME_STEP = 10;
// In percent.
constexpr int MIN_SCALE = 70, MAX_SCALE = 100, SCALE_STEP = 5;

struct Word {
    LocMID id;
    const char* english;
};

constexpr std::array DOUBLE_TAP_SECONDS = {0.13f, 0.3f, 0.5f};
constexpr Word DOUBLE_TAP_WORDS[] = {
    {LocMID::MM_Opts_Short, "short"}, {LocMID::MM_Opts_Normal, "medium"}, {LocMID::MM_Opts_Long, "long"}};
constexpr std::array<Word, 4> FILTER_WORDS = {{
    {LocMID::MM_Opts_Videofilter_None, "none"},
    {LocMID::MM_Opts_Videofilter_HQ2X, "HQ2X"},
    {LocMID::MM_Opts_Videofilter_CRT, "CRT"},
    {LocMID::MM_Opts_Videofilter_CRTWarp, "CRT+warp"},
}};

int Cycled(int position, int step, size_t count) {
    return (position + step + static_cast<int>(count)) % static_cast<int>(count);
}

void StepVolume(int& volume, int step) {
    volume = Clamp(volume + step * VOLUME_STEP, 0, GameOptions::MAX_VOLUME);
}

void StepGameSpeed(int& speed, int step) {
    speed += step * SPEED_STEP;
    if (speed > GameOptions::MAX_GAME_SPEED) Persistence::SteamSetAchievment(SteamAchievments::GameSpeed130);
    speed = Clamp(speed, GameOptions::MIN_GAME_SPEED, GameOptions::MAX_GAME_SPEED);
}

void StepDoubleTap(float& seconds, int step) {
    const int position = seconds == DOUBLE_TAP_SECONDS[0] ? 0 : seconds == DOUBLE_TAP_SECONDS[1] ? 1 : 2;
    seconds = DOUBLE_TAP_SECONDS[Cycled(position, step, DOUBLE_TAP_SECONDS.size())];
}

void StepScale(float& scale, int step) {
    scale =
        static_cast<float>(Clamp(RoundToInt(scale * 100) + step * SCALE_STEP, MIN_SCALE, MAX_SCALE)) / 100;
    ZubButton::Reinitialize();
}

void Change(Row row, int step) {
    GameOptions& options = Persistence::GetGameOptions();
    GameOptionsExt& more = Persistence::GetGameOptionsExt();
    switch (row) {
        case Row::GameSpeed: return StepGameSpeed(options.GameSpeed, step);
        case Row::MasterVolume: return StepVolume(options.MasterVolume, step);
        case Row::VoiceVolume: return StepVolume(options.VoiceVolume, step);
        case Row::MusicVolume: return StepVolume(options.MusicVolume, step);
        case Row::DoubleTap: return StepDoubleTap(more.doubletapInterval, step);
        case Row::Scale: return StepScale(more.scale, step);
        case Row::VideoFilter: more.videoFilter = Cycled(more.videoFilter, step, FILTER_WORDS.size());
    }
}

std::string Said(const Word& word) {
    return G::Loc(word.id, word.english);
}

std::string ValueOf(Row row) {
    const GameOptions& options = Persistence::GetGameOptions();
    const GameOptionsExt& more = Persistence::GetGameOptionsExt();
    const float seconds = more.doubletapInterval;
    switch (row) {
        case Row::GameSpeed: return fmt::format("{}%", options.GameSpeed);
        case Row::MasterVolume: return std::to_string(options.MasterVolume);
        case Row::VoiceVolume: return std::to_string(options.VoiceVolume);
        case Row::MusicVolume: return std::to_string(options.MusicVolume);
        case Row::DoubleTap:
            return Said(DOUBLE_TAP_WORDS[seconds <= DOUBLE_TAP_SECONDS[0]   ? 0
                                         : seconds <= DOUBLE_TAP_SECONDS[1] ? 1
                                                                            : 2]);
        case Row::VideoFilter: return Said(FILTER_WORDS.at(more.videoFilter));
        case Row::Scale: break;
    }
    return fmt::format("{}%", RoundToInt(more.scale * 100));
}

}  // namespace

void UIOptionsIngame::Describe(TypeInfo<UIOptionsIngame>& type) {
    type.Fields(MEMBER(options), MEMBER(values), MEMBER(inactiveColor), MEMBER(activeColor));
}
REGISTER_COMPONENT(UIOptionsIngame);

void UIOptionsIngame::UserInput(MenuKey key) {
    if (key == MenuKey::Up || key == MenuKey::Down) {
        QarnResources::PlaySound(LibSoundEffect::MenuMoveLight, SOUND_VOLUME);
        menuPosition = Cycled(menuPosition, key == MenuKey::Up ? -1 : 1, ROWS);
    } else if (key == MenuKey::Left || key == MenuKey::Right) {
        QarnResources::PlaySound(LibSoundEffect::MenuPage, SOUND_VOLUME);
        Change(static_cast<Row>(menuPosition), key == MenuKey::Left ? -1 : 1);
        Persistence::Instance->ApplyOptions();
    }
    RefreshEverything();
}

void UIOptionsIngame::DirectSelect(int sel) {
    if (sel < 0 || sel >= ROWS) return;
    menuPosition = sel;
    RefreshEverything();
}

void UIOptionsIngame::RefreshEverything() {
    for (int row = 0; row < ROWS; ++row) {
        options[row]->color = values[row]->color = row == menuPosition ? activeColor : inactiveColor;
        values[row]->text = ValueOf(static_cast<Row>(row));
    }
}
