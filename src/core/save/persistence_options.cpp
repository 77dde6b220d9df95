/*
 * Moves the player's options between their three files, memory and the running game. LoadOptions
 * must come first: it notes in optionsOnDisk what each file held, and SaveOptions relies on that
 * to skip unchanged files and to leave alone those never looked at. ApplyOptions passes volumes
 * and language on to audio and interface, then saves. Failed writes lead to at most one
 * notification in a scene.
 */
#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "core/save/save_format.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/storage.h"
#include "text/loc_mid.h"
#include "text/localization.h"
#include "text/ui_localize.h"
#include "ui/gui_driver.h"
#include "ui/persistent_ui.h"

namespace {

constexpr float FULL_LISTENER_GAIN = 5;

// The cast comes before the division, which between integers would give 0 for a volume below the
// maximum. Half the maximum gives 0.5, and so a listener gain of 2.5.
float Share(int volume) {
    return static_cast<float>(volume) / GameOptions::MAX_VOLUME;
}

}  // namespace

template <class T>
std::optional<T> Persistence::ReadOptionsFile(const std::string& path, T (*read)(std::string_view)) {
    // Creates the entry even when the file is missing, which marks the path as looked at and lets
    // StoreOptionsFile write it later.
    std::optional<std::string>& onDisk = optionsOnDisk[path];
    onDisk = ReadOwnFile(path);
    if (!onDisk) return std::nullopt;
    try {
        return read(*onDisk);
    } catch (const nrbf::FormatError& error) {
        Refuse(path, fmt::format("is unreadable: {}", error.what()));
        // With the bytes forgotten, the next save finds a difference and writes, and Replace keeps
        // the refused file aside first.
        onDisk.reset();
        return std::nullopt;
    }
}

bool Persistence::StoreOptionsFile(const std::string& path, const std::string& bytes) {
    const auto onDisk = optionsOnDisk.find(path);
    if (onDisk == optionsOnDisk.end()) {
        Log::Error("{}{} is left as it is: the options were never read from it", Storage::Folder(), path);
        return true;
    }
    // Every start applies the options it has just read: writing them out again would only wait on the disk.
    if (onDisk->second == bytes) return true;
    if (!Replace(path, bytes)) return false;
    // Noted only after a successful write, so a failed one is tried again at the next save.
    onDisk->second = bytes;
    return true;
}

void Persistence::TellOfFailedOptionsSave() {
    if (std::exchange(optionsFailureToldInScene, World::SceneLoadCount()) == World::SceneLoadCount()) return;
    PersistentUI::ShowNotification(LocMID::MM_Notification_OptionsFailed,
                                   "The options could not be saved: the disk is full or closed to writing.",
                                   FAILED_SAVE_NOTICE_SECONDS);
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
    // Without a usable file the two maps stay as they are in memory, whereas the main options
    // above fall back to defaults.
    gameOptionsS =
        ReadOptionsFile(GetOptionsExtSavePath("s"), SaveFormat::ReadStrings).value_or(gameOptionsS);
    gameOptionsF =
        ReadOptionsFile(GetOptionsExtSavePath("f"), SaveFormat::ReadNumbers).value_or(gameOptionsF);
    gameOptionsExt = GameOptionsExt::From(gameOptionsF);
}

void Persistence::SaveOptions() {
    gameOptionsExt.StoreIn(gameOptionsF);
    bool stored = StoreOptionsFile(GetOptionsSavePath(), SaveFormat::Write(gameOptions));
    // The call stands before the test of stored, as short-circuiting would otherwise skip this
    // file once an earlier one had failed.
    stored = StoreOptionsFile(GetOptionsExtSavePath("s"), SaveFormat::Write(gameOptionsS)) && stored;
    stored = StoreOptionsFile(GetOptionsExtSavePath("f"), SaveFormat::Write(gameOptionsF)) && stored;
    if (!stored) TellOfFailedOptionsSave();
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
