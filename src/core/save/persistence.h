#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/achievements.h"
#include "core/save/game_options.h"
#include "core/save/pers_data.h"
#include "engine/scene/component.h"

/// `NUM` counts the modes, and stays last.
enum class GameMode { Classic, Arena, Challenges, NUM };

enum class SaveFlags {
    None = 0,
    DontSaveScene = 1,  ///< The record keeps its resume scene.
    MapSave = 2,        ///< The snapshot to which leaving a location returns.
    AdvSave = 4,        ///< The Challenges file.
};
FLAG_OPERATORS(SaveFlags);

enum class LoadScheduleFlag { None = 0, MapLoad = 1, LastsaveLoad = 2 };
FLAG_OPERATORS(LoadScheduleFlag);

/// Owns the saved state for the life of the process. Every scene brings one along; the first is kept.
/// The static operations act on `Instance`.
class Persistence : public Component {
public:
    using SteamAchievments = ::SteamAchievments;
    using SteamStats = ::SteamStats;

    struct LeaderboardEntry {
        std::string UserName;
        int UserScore = 0;
        int rank = 0;
    };
    struct LeaderboardDescriptor {
        std::vector<LeaderboardEntry> entries;
    };

    static constexpr int NUM_SLOTS = 6;
    static inline Ref<Persistence> Instance;

    /// The process did not start in the boot scene, and runs on the developer test profile.
    bool debugMode = false;
    GameMode gameMode = GameMode::Classic;
    /// Nothing is saved while this is negative.
    int currentSlot = -1;
    /// Player 1's live record. After a save or a load it is also the slot's entry.
    PersDataPtr data;
    std::vector<PersDataPtr> slots;
    std::vector<PersDataPtr> advSlots;
    /// Honoured by the next level change.
    LoadScheduleFlag LoadScheduled = LoadScheduleFlag::None;
    /// When not negative, the difficulty of the next record that is loaded.
    int overrideDifficulty = -1;
    /// On the test profile, the next player to be given a controller.
    int DebugListeningToPlayerInput = -1;

    GameOptions gameOptions;
    GameOptionsExt gameOptionsExt;
    std::map<std::string, std::optional<std::string>> gameOptionsS;  ///< Written back as read, nulls too.
    GameOptionsExt::Values gameOptionsF;
    bool newFileWasCreated = false;

    // The running Challenges mission: each player's experience, and what a defeat carries to the camp.
    int CGMExp = 0;
    int CGMExp2 = 0;
    bool CGMBoss = false;
    int CGMTransferExp = 0;
    int CGMTransferExp2 = 0;
    bool CGMBeatenByBoss = false;

    static void Describe(TypeInfo<Persistence>& type);
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    /// `Classic` while there is no instance.
    static GameMode Mode() { return Instance ? Instance->gameMode : GameMode::Classic; }
    /// Any index but 0 is player 2, whose record is empty in a one-player game.
    static PersDataPtr GetPData(int index);
    static int GetNumPlayers() { return Instance->data->NumOfPlayers; }
    static Difficulty GetDifficulty() { return Instance->data->GetDifficulty(); }

    /// Reads the slots again, unless nothing has changed them since they were read, and starts a new record.
    /// The chosen slot and the mode stay.
    void Reset();
    void LoadDebugProfile();

    // Slots

    int GetSlotsNumber() const { return static_cast<int>(slots.size()); }
    PersDataPtr GetSlot(int i) const { return slots.at(i); }
    PersDataPtr GetAdvSlot(int i) const { return advSlots.at(i); }
    /// Reads every slot's story and Challenges file.
    void Init();
    /// Reads one file into its list. A missing or unreadable file leaves the entry as it is.
    void UpdateSlot(int slotID, SaveFlags flags);
    /// The slot's story file, or its Challenges file with `AdvSave`, is there but could not be read when it
    /// was last tried. Before anything is saved over it, it is kept aside.
    bool IsDamaged(int slotID, SaveFlags flags) const;
    /// The file holds a game of another save version, which this one cannot continue. It is kept aside as a
    /// damaged one is.
    bool IsOfOtherVersion(int slotID, SaveFlags flags) const;
    /// A save that fails keeps the old file and is told on the notification line, once in a scene.
    void Save(SaveFlags flags = SaveFlags::None);
    void Load(int slotID);
    void LoadMap(int slotID);
    /// Both give false, and drop the scheduled load, when no slot is chosen.
    bool LoadCurrent();
    bool LoadCurrentMap();
    /// The caller has made `destSlot` the current slot.
    void CreateAdvSlotFromOrdinary(int srcSlot, int destSlot);

    // Options

    static GameOptions& GetGameOptions() { return Instance->gameOptions; }
    static GameOptionsExt& GetGameOptionsExt() { return Instance->gameOptionsExt; }
    /// Within the storage folder.
    static std::string GetOptionsSavePath();
    static std::string GetOptionsExtSavePath(std::string_view prefix);
    void LoadOptions();
    void SaveOptions();
    /// Puts volumes and language into effect, and saves the options.
    void ApplyOptions();
    /// True once after a start without an options file.
    bool TapNewFileCreated();

    // Variables and quests

    static float GetVar(std::string_view str) { return Instance->data->GetVar(str); }
    static void SetVar(std::string_view str, float val) { Instance->data->SetVar(str, val); }
    static void AddQuest(LocMID quest);
    /// Open or closed.
    static bool HasQuest(LocMID quest);
    /// Throws for a quest that was never added.
    static std::vector<LocMID>& GetQuestEntries(LocMID quest);
    static void CloseQuest(LocMID quest);
    static void AddJournalEntry(LocMID entry, LocMID quest);
    /// Appends the open quests and then the closed ones, each in the order taken.
    static void GetQuestsSorted(std::vector<LocMID>& quests, std::vector<bool>& questStatuses);

    // Rewards

    /// Scaled by the player's bonus for enemies.
    static void AddExp(int playerID, int expPoints);
    static void AddExpAll(int exp);
    /// For every player, scaled by their bonus for finished levels.
    static void AddLevelExp(int expPoints);
    /// Unscaled.
    static void AddExpInternal(int playerID, int expPoints);
    /// The party gets `coins` for each player, unless `dontMultiply`.
    static void AddMoney(int coins, bool dontMultiply = false);
    static void IncGameProgress();

    // Where an achievement and leaderboard service would be told and asked. None is connected.

    /// Told of every achievement that would go to the service, for whoever keeps a record of them.
    static inline std::function<void(SteamAchievments)> AchievementReported;

    /// Once in a scene: the service keeps what it is told, and some conditions hold for many steps on end.
    static void SteamSetAchievment(SteamAchievments achievement);
    static void SteamIncreaseStat(SteamStats, int /*num*/) {}
    static bool GetLeaderboard(std::string_view /*name*/, Ref<GameObject> /*sender*/) { return false; }
    static bool UpdateLeaderboard(const LeaderboardDescriptor&, int /*score*/, Ref<GameObject> /*sender*/) {
        return false;
    }
    static bool UpdateLeaderboardAndGetScores(std::string_view name, int score, Ref<GameObject> sender);
    static void LeaderboardGetPlayerPosition(Ref<GameObject> /*sender*/) {}
    void OnLeaderboardFailed();
    void LeaderboardClean();

    Ref<GameObject> LeaderboardReceiver;
    LeaderboardDescriptor currentLeaderboardDesc;
    bool LeaderboardDownloadPending = false;
    bool LeaderboardUploadPending = false;
    int LeaderboardScoreUpload = 0;

private:
    std::string SlotPath(int slotID, SaveFlags flags) const;
    /// Only the names of this game's own files, in the storage folder and in the test profile's.
    void RemoveLeftovers() const;
    PersDataPtr& SlotEntry(int slotID, SaveFlags flags);
    void LoadFrom(int slotID, SaveFlags flags);
    bool CanReload();
    /// Nothing when the file is missing, or, refused, when it cannot be read or is far too large to be ours.
    std::optional<std::string> ReadOwnFile(const std::string& path);
    /// An options file that cannot be read is refused, and counts as missing.
    template <class T>
    std::optional<T> ReadOptionsFile(const std::string& path, T (*read)(std::string_view));
    /// Writes an options file that was looked at when the options were loaded, unless it holds these bytes.
    bool StoreOptionsFile(const std::string& path, const std::string& bytes);
    void Refuse(const std::string& path, std::string_view reason);
    /// What stopped a save, if anything did.
    enum class SaveRefusal { None, Record, Storage };
    /// Writes `data`.
    SaveRefusal Write(const std::string& path);
    /// Keeps a file that could not be read, or holds another version's game, aside before writing over it.
    bool Replace(const std::string& path, std::string_view bytes);
    void TellOfFailedSave(SaveRefusal why);
    void TellOfFailedOptionsSave();
    static constexpr float FAILED_SAVE_NOTICE_SECONDS = 4;

    /// Files that could not be read or hold another version's game, which no save may replace before they are
    /// kept aside.
    std::set<std::string> unreadable;
    /// Of those, the files of another version.
    std::set<std::string> otherVersion;
    /// Nothing has put a record into the slot lists since every slot file was read.
    bool slotsAsRead = false;
    /// What each options file held when the options were loaded or last written: nothing when it was missing
    /// or refused. A file that is not here was never looked at, and may hold the player's settings.
    std::map<std::string, std::optional<std::string>> optionsOnDisk;
    /// The scenes in which the player was last told that a save of the game, or of the options, failed.
    int failureToldInScene = -1;
    int optionsFailureToldInScene = -1;
    /// The achievements told to the service in the scene of `achievementsScene`.
    std::set<SteamAchievments> achievementsTold;
    int achievementsScene = -1;
};
