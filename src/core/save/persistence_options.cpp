#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "core/save/save_format.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/storage.h"
#include "text/localization.h"
#include "text/ui_localize.h"
#include "ui/gui_driver.h"

namespace {

constexpr float FULL_LISTENER_GAIN = 5;

float Share(int volume) {
    return static_cast<float>(volume) / GameOptions::MAX_VOLUME;
}

}  // namespace

template <class T>
std::optional<T> Persistence::ReadOptionsFile(const std::string& path, T (*read)(std::string_view)) {
    const std::optional<std::string> stream = ReadOwnFile(path);
    if (!stream) return std::nullopt;
    try {
        return read(*stream);
    } catch (const nrbf::FormatError& error) {
        Refuse(path, fmt::format("is unreadable: {}", error.what()));
        return std::nullopt;
    }
}

std::string Persistence::GetOptionsSavePath() {
    return fmt::format("/options{}.bin", GameOptions::OPTIONS_VERSION);
}

std::string Persistence::GetOptionsExtSavePath(std::string_view prefix) {
    return fmt::format("/options_ext_{}.bin", prefix);
}

void Persistence::LoadOptions() {
    const std::optional<GameOptions> options = ReadOptionsFile(GetOptionsSavePath(), SaveFormat::ReadOptions);
    newFileWasCreated = !options;
    gameOptions = options.value_or(GameOptions());
    gameOptionsS =
        ReadOptionsFile(GetOptionsExtSavePath("s"), SaveFormat::ReadStrings).value_or(gameOptionsS);
    gameOptionsF =
        ReadOptionsFile(GetOptionsExtSavePath("f"), SaveFormat::ReadNumbers).value_or(gameOptionsF);
    gameOptionsExt = GameOptionsExt::From(gameOptionsF);
}

void Persistence::SaveOptions() {
    gameOptionsExt.StoreIn(gameOptionsF);
    // Every start applies the options it has just read: writing them out again would only wait on the disk.
    const auto update = [this](const std::string& path, const std::string& bytes) {
        if (Storage::Read(path) != bytes) Replace(path, bytes);
    };
    update(GetOptionsSavePath(), SaveFormat::Write(gameOptions));
    update(GetOptionsExtSavePath("s"), SaveFormat::Write(gameOptionsS));
    update(GetOptionsExtSavePath("f"), SaveFormat::Write(gameOptionsF));
}

void Persistence::ApplyOptions() {
    AudioListener::SetVolume(Share(gameOptions.MasterVolume) * FULL_LISTENER_GAIN);
    if (const Ref<LevelSettings> level = LevelSettings::Instance) {
        if (const Ref<AudioSource> voice = LevelSettings::GetVoiceAudioSource()) {
            voice->Volume = Share(gameOptions.VoiceVolume);
        }
        level->SetMusicVolumePercImpl(level->MusicVolPercCurrent);
    }
    Localization::currentLang = static_cast<Localization::Lang>(gameOptions.Language);
    UILocalize::UpdateLanguageAll();
    GUIDriver::RewordLoadingTip();
    SaveOptions();
}

bool Persistence::TapNewFileCreated() {
    return std::exchange(newFileWasCreated, false);
}
