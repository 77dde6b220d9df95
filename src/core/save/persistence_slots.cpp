/*
 * Carries saved games between the slot files, the slot lists and the live record. A load reads the
 * file into its list entry and then makes that entry the live record; a save does the reverse,
 * entering the live record in the list before writing it. Reading marks files that are damaged or
 * of another version in unreadable and otherVersion, and Replace consults those marks to keep such
 * a file aside before writing over it. A failed read leaves the list entry as it was.
 */
#include "core/g.h"
#include "core/save/persistence.h"
#include "core/save/save_format.h"
#include "engine/platform/storage.h"
#include "text/loc_mid.h"
#include "ui/persistent_ui.h"

namespace {

/// The test profile must never touch a player's games.
constexpr std::string_view TEST_PROFILE_FOLDER = "/debug";
/// A save is some 11 KB and an options file less than one: a file hundreds of times larger is none of the
/// game's, and reading it whole would only stall the start.
constexpr size_t MAX_FILE_BYTES = size_t{4} << 20;

// The map kind wins if both flags are set. Slot 2 with MapSave in the test folder gives
// /debug/saveslot2_map.dat, and without flags in the main folder /saveslot2.dat.
std::string SlotFile(std::string_view folder, int slotID, SaveFlags flags) {
    const char* kind = HasFlag(flags, SaveFlags::MapSave)   ? "_map"
                       : HasFlag(flags, SaveFlags::AdvSave) ? "_adv"
                                                            : "";
    return fmt::format("{}/saveslot{}{}.dat", folder, slotID, kind);
}

}  // namespace

std::string Persistence::SlotPath(int slotID, SaveFlags flags) const {
    return SlotFile(debugMode ? TEST_PROFILE_FOLDER : "", slotID, flags);
}

void Persistence::RemoveLeftovers() const {
    // Both folders are swept whatever debugMode says, which is why SlotFile is called here and not
    // SlotPath.
    for (const std::string_view folder : {std::string_view(), TEST_PROFILE_FOLDER}) {
        for (int slot = 0; slot < NUM_SLOTS; ++slot) {
            for (const SaveFlags flags : {SaveFlags::None, SaveFlags::MapSave, SaveFlags::AdvSave})
                Storage::RemoveLeftoversOf(SlotFile(folder, slot, flags));
        }
    }
    for (const std::string& options :
         {GetOptionsSavePath(), GetOptionsExtSavePath("s"), GetOptionsExtSavePath("f")})
        Storage::RemoveLeftoversOf(options);
}

PersDataPtr& Persistence::SlotEntry(int slotID, SaveFlags flags) {
    // The map snapshot has no list of its own and shares the story entry. A slot number out of
    // range, negative ones included, throws.
    return (HasFlag(flags, SaveFlags::AdvSave) ? advSlots : slots).at(slotID);
}

void Persistence::Init() {
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        UpdateSlot(slot, SaveFlags::None);
        UpdateSlot(slot, SaveFlags::AdvSave);
    }
    slotsAsRead = true;
}

void Persistence::UpdateSlot(int slotID, SaveFlags flags) {
    const std::string path = SlotPath(slotID, flags);
    Log::Debug("reading from {}{}", Storage::Folder(), path);
    const std::optional<std::string> stream = ReadOwnFile(path);
    if (!stream) return;
    if (stream->empty())
        return Refuse(path, "is empty: This should never happen! It is trying to load empty data");
    try {
        // The record enters the list only as the last step, so a FormatError leaves the earlier
        // entry in place.
        const PersDataPtr record = SaveFormat::ReadRecord(*stream);
        if (record->version != PersData::SAVE_VERSION) {
            // Still the player's game, for the version that wrote it: no new one may simply replace it.
            record->inited = false;
            // It goes into both sets: the first makes Replace keep the file aside, the second
            // stops IsDamaged from reporting it as damaged.
            unreadable.insert(path);
            otherVersion.insert(path);
            Log::Warning(
                "{}{} holds a game of save version {}, which this version of the game cannot continue",
                Storage::Folder(), path, record->version);
        }
        record->OnSavegameLoaded();
        SlotEntry(slotID, flags) = record;
    } catch (const nrbf::FormatError& error) {
        Refuse(path, fmt::format("is unreadable: {}", error.what()));
    }
}

std::optional<std::string> Persistence::ReadOwnFile(const std::string& path) {
    // Old marks go first, so that they tell of the latest attempt alone and a file since removed
    // or replaced is not still refused.
    unreadable.erase(path);
    otherVersion.erase(path);
    if (!Storage::Exists(path)) return std::nullopt;
    // One byte beyond the limit is enough to tell: a file of 4194304 bytes is accepted, while
    // 4194305 bytes read mean it is too large, and the rest is never loaded.
    std::optional<std::string> bytes = Storage::Read(path, MAX_FILE_BYTES + 1);
    if (!bytes) {
        Refuse(path, fmt::format("cannot be opened: {}", Storage::WhyUnreadable(path)));
    } else if (bytes->size() > MAX_FILE_BYTES) {
        Refuse(path, fmt::format("is larger than {} MB, which none of the game's files comes near",
                                 MAX_FILE_BYTES >> 20));
        bytes.reset();
    }
    return bytes;
}

void Persistence::Refuse(const std::string& path, std::string_view reason) {
    unreadable.insert(path);
    Log::Error("{}{} {}", Storage::Folder(), path, reason);
}

bool Persistence::IsDamaged(int slotID, SaveFlags flags) const {
    // MapSave is masked out, so a question about the map snapshot is answered for the story file.
    const std::string path = SlotPath(slotID, flags & SaveFlags::AdvSave);
    return unreadable.contains(path) && !otherVersion.contains(path);
}

bool Persistence::IsOfOtherVersion(int slotID, SaveFlags flags) const {
    return otherVersion.contains(SlotPath(slotID, flags & SaveFlags::AdvSave));
}

void Persistence::Save(SaveFlags flags) {
    if (currentSlot < 0) return;
    if (!HasFlag(flags, SaveFlags::DontSaveScene)) data->currentScene = World::SceneName();
    Log::Info("Saving {} to {} slot {}", data->currentScene, currentSlot,
              HasFlag(flags, SaveFlags::MapSave) ? "MAP" : "ORD");

    // Puts the proc values back among the save variables, so it must run before the record is
    // written.
    data->OnBeforeSavegame();
    // The entry shares the live record instead of copying it, and does so even if the write then
    // fails. Clearing slotsAsRead makes the next Reset go back to the files.
    SlotEntry(currentSlot, flags) = data;
    slotsAsRead = false;
    const SaveRefusal refusal = Write(SlotPath(currentSlot, flags));
    if (refusal != SaveRefusal::None) TellOfFailedSave(refusal);
}

Persistence::SaveRefusal Persistence::Write(const std::string& path) {
    std::string stream;
    try {
        // The whole record is turned into bytes before the disk is touched, so one that is refused
        // leaves the old file alone.
        stream = SaveFormat::Write(*data);
    } catch (const nrbf::FormatError& error) {
        Log::Error("{} is kept as it was, since this record could not be loaded again: {}", path,
                   error.what());
        return SaveRefusal::Record;
    }
    return Replace(path, stream) ? SaveRefusal::None : SaveRefusal::Storage;
}

bool Persistence::Replace(const std::string& path, std::string_view bytes) {
    if (unreadable.contains(path)) {
        const std::optional<std::string> kept = Storage::KeepAside(path, ".unreadable");
        // If the file cannot be kept aside, nothing is written and its marks stay, so the next
        // save tries this again.
        if (!kept) return false;
        Log::Warning("{0}{1} {2}, and is kept as {0}{3}", Storage::Folder(), path,
                     otherVersion.contains(path) ? "holds another version's game" : "could not be read",
                     *kept);
        // The marks are dropped after the message, which still reads otherVersion. Later saves
        // then write over the new file directly.
        unreadable.erase(path);
        otherVersion.erase(path);
    }
    return Storage::Write(path, bytes);
}

// A record that failed its check is no fault of the disk, and the player should not look for one there.
void Persistence::TellOfFailedSave(SaveRefusal why) {
    // The exchange stores the present scene count and returns the one of the last notice; when
    // they are equal, the player has been told in this scene.
    if (std::exchange(failureToldInScene, World::SceneLoadCount()) == World::SceneLoadCount()) return;
    const bool recordRefused = why == SaveRefusal::Record;
    PersistentUI::ShowNotification(
        recordRefused ? LocMID::MM_Notification_SaveRefused : LocMID::MM_Notification_SaveFailed,
        recordRefused ? "The game could not be saved: the game's record did not pass its check."
                      : "The game could not be saved: the disk is full or closed to writing.",
        FAILED_SAVE_NOTICE_SECONDS);
}

void Persistence::LoadFrom(int slotID, SaveFlags flags) {
    UpdateSlot(slotID, flags);
    // When no file could be read, this is whatever the list held: a blank record, or the one last
    // read or saved. Without a map snapshot the game therefore continues from the story entry.
    data = SlotEntry(slotID, flags);
    slotsAsRead = false;
    // Used once: an override of 2 becomes this record's difficulty, and the member returns to -1.
    if (overrideDifficulty >= 0) data->difficulty = std::exchange(overrideDifficulty, -1);
    LoadScheduled = LoadScheduleFlag::None;
    currentSlot = slotID;
}

void Persistence::Load(int slotID) {
    LoadFrom(slotID, gameMode == GameMode::Challenges ? SaveFlags::AdvSave : SaveFlags::None);
}

void Persistence::LoadMap(int slotID) {
    if (gameMode == GameMode::Challenges) return Log::Warning("Trying to load map in challenges mode!");
    LoadFrom(slotID, SaveFlags::MapSave);
}

bool Persistence::CanReload() {
    if (currentSlot >= 0) return true;
    Log::Warning("Nothing to load: no save slot is chosen");
    LoadScheduled = LoadScheduleFlag::None;
    return false;
}

bool Persistence::LoadCurrent() {
    if (!CanReload()) return false;
    Load(currentSlot);
    return true;
}

bool Persistence::LoadCurrentMap() {
    if (!CanReload()) return false;
    LoadMap(currentSlot);
    return true;
}

void Persistence::CreateAdvSlotFromOrdinary(int srcSlot, int /*destSlot*/) {
    // Save writes the live record to currentSlot, so data is switched first and destSlot is not
    // needed. DontSaveScene keeps the resume scene of the source record.
    data = slots.at(srcSlot);
    Save(SaveFlags::DontSaveScene | SaveFlags::AdvSave);
}
