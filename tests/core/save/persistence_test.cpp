/*
 * Runs the persistence hub against real files: saves, slots, options and what a start makes of
 * them. Most tests boot through LangSelect to the main menu, change the live record or the options
 * through Hub(), save, then boot again over the same folder and look at slots, bytes on disk and
 * logged errors. Failures come from the system itself: file size limits, permissions, pipes and
 * killed processes. The hub survives scene changes but not Boot, and Save writes to the current
 * slot, so the slot has to be set first.
 */
#include "core/save/persistence.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <random>

#include "core/level_settings.h"
#include "core/save/sample_record.h"
#include "core/save/save_format.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "text/loc_mid.h"
#include "text/localization.h"
#include "ui/persistent_ui.h"

namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

class PersistenceTest : public GameTest {
protected:
    // LangSelect moves on to MainMenuScene by itself, which Boot waits for; Hall serves as a
    // level. DontSaveOnLevelEnter keeps the entering of a scene from saving, so the saves on disk
    // are those that a test asks for.
    PersistenceTest() {
        AddScene("LangSelect", "MainMenuScene");
        AddScene("MainMenuScene", "Hall");
        AddScene("Hall", "MainMenuScene");
    }

    void AddScene(const std::string& name, const std::string& next) {
        const std::string settings = "{DontSaveOnLevelEnter: true, NextLevelPath: " + next + "}";
        AddContent(
            "scenes/" + name + ".yaml",
            "base: kits/screen\nroot: {AudioSource: {Clip: Music/menu}, LevelSettings: " + settings + "}");
    }

    /// Starts the program anew, over the same storage folder.
    void Boot() {
        // The reset drops the old hub, so the next one has nothing but the files to go by. Loading
        // a scene without it keeps the live hub, as the main menu test shows.
        World::Reset();
        World::LoadSceneNow("LangSelect");
        ASSERT_TRUE(RunUntil([] { return World::SceneName() == "MainMenuScene"; }));
    }

    void BootWithSampleIn(int slot) {
        Boot();
        // Save writes the live record to the current slot, so both are set before it. Afterwards
        // the slot's file holds the sample, and the main menu is still the scene.
        Hub().currentSlot = slot;
        Hub().data = SampleRecord();
        Hub().Save(SaveFlags::DontSaveScene);
    }

    // Looks the hub up on each call, since Boot puts another in its place; a reference kept across
    // Boot would point at the old one.
    static Persistence& Hub() { return *Persistence::Instance; }

    static fs::path PathOf(const std::string& file) { return fs::path(Storage::Folder()) / file; }
    static std::vector<std::string> FilesEndingIn(std::string_view suffix) {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(Storage::Folder())) {
            if (entry.path().string().ends_with(suffix)) found.push_back(entry.path().filename().string());
        }
        return found;
    }
    /// The notification line after the next few seconds of play, and whether it shows anything after that.
    std::pair<std::string, bool> NoticeAndAnother() {
        const Text& line = *PersistentUI::Instance->NotificationText;
        // Half a second is enough for a notice to appear, and four more for it to go. A second
        // notice waiting behind the first would be showing by then, so false in the pair means
        // that only one was given. Tests that look for a notice call this once after the start, to
        // let any earlier one pass.
        RunSeconds(0.5f);
        const std::string shown = line.Enabled() ? line.text : "";
        EXPECT_FALSE(line.Overflows()) << shown;
        RunSeconds(4);
        return {shown, line.Enabled()};
    }
};

/// Every write fails as on a full disk while this lives.
class FullDisk {
public:
    // With the size limit at 0 each write to a plain file fails with "File too large". SIGXFSZ is
    // ignored because its default action would end the process before the write could report that.
    // Just the soft limit is lowered; the hard one stays, so that the destructor may raise it
    // again without privileges.
    FullDisk() : usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }
    // A copy's destructor would lift the limit while the first object still counts on it. Tests
    // that have to end it early hold it in an optional.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
    void (*usualHandler)(int);
};

/// A save whose name differs in one bit from a member's: the record would read as an empty slot.
std::string WithRenamedMember(std::string stream, const std::string& member) {
    // The member has to occur in the stream, and only its first occurrence changes. The length
    // stays the same, so the records still parse and just the name is unknown: "inited" turns into
    // "hnited", since i is 0x69 and h is 0x68.
    const size_t at = stream.find(member);
    stream[at] = static_cast<char>(stream[at] ^ 1);
    return stream;
}

TEST_F(PersistenceTest, AGameSurvivesARestartWithBothPlayersDovireziz) {
    BootWithSampleIn(3);
    Hub().data->proc.DovirezizSkills[1] = 5;
    Hub().data->player2Data->proc.DovirezizSkills[1] = 2;
    Hub().data->player2Data->proc.DovirezizPoints[3] = 7;
    Hub().data->player2Data->proc.DovirezizPower = 8;
    // The save that follows goes without DontSaveScene and so records the scene, which is why
    // currentScene is Hall after the restart.
    World::LoadSceneNow("Hall");
    Hub().Save();

    Boot();
    EXPECT_FALSE(Hub().GetSlot(0)->inited);
    EXPECT_FALSE(Hub().GetAdvSlot(3)->inited);
    Hub().Load(3);

    // Pointers are compared here: Load makes the slot's own record the live one.
    EXPECT_EQ(Hub().data, Hub().GetSlot(3));
    EXPECT_EQ(Hub().data->currentScene, "Hall");
    EXPECT_EQ(Persistence::GetVar("CGM.DovirezizMagAOE_p1"), 2);
    EXPECT_EQ(Persistence::GetPData(0)->proc.DovirezizSkills[1], 5);
    EXPECT_EQ(Persistence::GetPData(1)->proc.DovirezizSkills[1], 2);
    EXPECT_EQ(Persistence::GetPData(1)->proc.DovirezizPoints[3], 7);
    EXPECT_EQ(Persistence::GetPData(0)->proc.DovirezizPower, 8);
}

TEST_F(PersistenceTest, StorySnapshotAndChallengesAreSeparateFiles) {
    BootWithSampleIn(1);
    for (const auto& [coins, flags] :
         {std::pair{10, SaveFlags::None}, {20, SaveFlags::MapSave}, {30, SaveFlags::AdvSave}}) {
        // The number of coins marks the file: 10 in the story save, 20 in the map snapshot, 30 in
        // the challenges save. Each later check of the coins thus tells which file was loaded.
        Hub().data->coins = coins;
        Hub().Save(flags);
    }
    for (const char* file : {"saveslot1.dat", "saveslot1_map.dat", "saveslot1_adv.dat"}) {
        EXPECT_TRUE(Storage::Exists(file)) << file;
    }

    // The override holds for the map load, giving Easy, and is gone after the next LoadCurrent,
    // which is back at Normal.
    Hub().overrideDifficulty = 0;
    Hub().LoadCurrentMap();
    EXPECT_EQ(Hub().data->coins, 20);
    EXPECT_EQ(Persistence::GetDifficulty(), Difficulty::Easy);

    Hub().LoadCurrent();
    EXPECT_EQ(Hub().data->coins, 10);
    EXPECT_EQ(Persistence::GetDifficulty(), Difficulty::Normal);

    // In Challenges the map snapshot is passed over: the coins stay at 10 and do not become 20.
    // LoadCurrent turns to the challenges file and brings 30.
    Hub().gameMode = GameMode::Challenges;
    Hub().LoadCurrentMap();
    EXPECT_EQ(Hub().data->coins, 10);
    Hub().LoadCurrent();
    EXPECT_EQ(Hub().data->coins, 30);
}

TEST_F(PersistenceTest, TheMainMenuDropsTheLiveRecordButKeepsTheHubAndItsSlot) {
    BootWithSampleIn(2);
    const Ref<Persistence> first = Persistence::Instance;
    World::LoadSceneNow("Hall");
    // This change is never saved. Back at the menu the live record is a new one with 0 coins,
    // while the slot still has the sample's, so neither number has reached it.
    Hub().data->coins = 1;
    World::LoadSceneNow("MainMenuScene");
    RunFrames(1);

    EXPECT_THAT(World::FindComponents<Persistence>(), ElementsAre(first));
    EXPECT_EQ(Hub().currentSlot, 2);
    EXPECT_EQ(Hub().data->coins, 0);
    EXPECT_EQ(Hub().GetSlot(2)->coins, SampleRecord()->coins);
}

TEST_F(PersistenceTest, BadFilesShowAsEmptySlotsAndAreLeftAlone) {
    const std::string good = SaveFormat::Write(*SampleRecord());
    const PersDataPtr old = SampleRecord();
    old->version = 4;
    // By slot: an empty file, a save cut at 500 bytes, a valid stream of another class, a save of
    // version 4 and a good one. The first three count as damaged and log an error each; the fourth
    // is merely of another version and logs none. Just slot 4 shows a game.
    const std::string files[] = {"", good.substr(0, 500), SaveFormat::Write(GameOptions()),
                                 SaveFormat::Write(*old), good};
    for (int slot = 0; slot < 5; ++slot) Storage::Write(fmt::format("saveslot{}.dat", slot), files[slot]);

    Boot();

    const std::vector<std::string> errors = Log::TakeErrors();
    EXPECT_EQ(errors.size(), 3u) << "three files, each read once";
    for (int slot = 0; slot < 5; ++slot) {
        const std::string file = fmt::format("saveslot{}.dat", slot);
        EXPECT_EQ(Hub().GetSlot(slot)->inited, slot == 4) << slot;
        EXPECT_EQ(Hub().IsDamaged(slot, SaveFlags::None), slot < 3) << slot;
        EXPECT_EQ(Hub().IsOfOtherVersion(slot, SaveFlags::None), slot == 3) << slot;
        EXPECT_EQ(Storage::Read(file), files[slot]);
        if (slot < 3) {
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(PathOf(file).string())));
        }
    }
}

TEST_F(PersistenceTest, EveryFileThatCannotBeReadIsRefusedWithItsReason) {
    const std::string good = SaveFormat::Write(*SampleRecord());
    Storage::Write("saveslot0.dat", WithRenamedMember(good, "inited"));
    Storage::Write("saveslot1_adv.dat", WithRenamedMember(good, "coins"));
    fs::create_directory(PathOf("saveslot2.dat"));
    // Plainly opening a pipe for reading waits for a writer, and none ever comes, so a start that
    // did not look at the kind of file first could hang here.
    mkfifo(PathOf("saveslot3.dat").c_str(), 0600);
    Storage::Write("saveslot4.dat", good);
    chmod(PathOf("saveslot4.dat").c_str(), 0);
    const bool permissionsHold = !Storage::Read("saveslot4.dat");

    World::LoadSceneNow("LangSelect");
    const std::pair<int, SaveFlags> damaged[] = {
        {0, SaveFlags::None}, {1, SaveFlags::AdvSave}, {2, SaveFlags::None}, {3, SaveFlags::None}};
    for (const auto& [slot, flags] : damaged) EXPECT_TRUE(Hub().IsDamaged(slot, flags)) << slot;
    EXPECT_EQ(Hub().IsDamaged(4, SaveFlags::None), permissionsHold);
    // Damage is kept per file: slot 1 has a broken challenges file and no story save, and a
    // missing file is not a damaged one.
    EXPECT_FALSE(Hub().IsDamaged(1, SaveFlags::None));

    std::vector<std::pair<const char*, const char*>> reasons = {
        {"saveslot0.dat is unreadable", "member inited is missing"},
        {"saveslot1_adv.dat is unreadable", "member coins is missing"},
        {"saveslot2.dat cannot be opened", "it is a folder"},
        {"saveslot3.dat cannot be opened", "not a plain file"},
    };
    // Nothing is closed to the superuser.
    if (permissionsHold) reasons.emplace_back("saveslot4.dat cannot be opened", "Permission denied");
    const std::vector<std::string> errors = Log::TakeErrors();
    for (const auto& [file, reason] : reasons) {
        EXPECT_THAT(errors, testing::Contains(testing::AllOf(testing::HasSubstr(PathOf("").string() + file),
                                                             testing::HasSubstr(reason))))
            << file;
    }
}

TEST_F(PersistenceTest, ANewGameKeepsAnUnreadableSaveAsideAndNeverOverAnEarlierOne) {
    const std::string good = SaveFormat::Write(*SampleRecord());
    const std::string damaged[] = {good.substr(0, good.size() / 2), WithRenamedMember(good, "inited"), ""};
    // Each round breaks slot 0 anew, restarts and saves over it. The first file put aside becomes
    // saveslot0.dat.unreadable, the next two get .2 and .3 before that ending, and none takes the
    // place of another. Slot 5 is saved over a good file each time and must leave nothing aside,
    // so three files are found in all.
    for (const std::string& bytes : damaged) {
        Storage::Write("saveslot0.dat", bytes);
        Storage::Write("saveslot5.dat", good);
        Boot();
        ASSERT_TRUE(TookError("saveslot0.dat"));
        Hub().currentSlot = 0;
        Hub().data = SampleRecord();
        Hub().Save(SaveFlags::DontSaveScene);
        Hub().currentSlot = 5;
        Hub().Save(SaveFlags::DontSaveScene);
    }

    Boot();
    EXPECT_TRUE(Hub().GetSlot(0)->inited);
    EXPECT_FALSE(Hub().IsDamaged(0, SaveFlags::None));
    EXPECT_EQ(Storage::Read("saveslot0.dat.unreadable"), damaged[0]);
    EXPECT_EQ(Storage::Read("saveslot0.dat.2.unreadable"), damaged[1]);
    EXPECT_EQ(Storage::Read("saveslot0.dat.3.unreadable"), damaged[2]);
    EXPECT_THAT(FilesEndingIn(".unreadable"), testing::SizeIs(3)) << "a readable save is simply replaced";
}

/// Peak memory of this process so far.
long PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// Each case starts the game beside other files in a folder of its own, and looks at what the start made of
/// them.
TEST_F(PersistenceTest, AStartReadsItsOwnFilesOnceAndLeavesThePlayersAlone) {
    // Sparse: nothing of it is on the disk, and all of it would be in memory.
    constexpr uintmax_t HUGE_FILE = uintmax_t{1} << 30;
    const PersDataPtr old = SampleRecord();
    old->version = 4;
    const std::string oldGame = SaveFormat::Write(*old);
    const std::string russian = SaveFormat::Write(GameOptions{.Language = 1});
    const std::string strings = SaveFormat::Write(SaveFormat::StringValues{{"kept", "as it was"}});
    // A start removes temporary files by name and place: the game's own names, with or without a
    // number, and also in the debug folder. The same ending on another name, a game's name in
    // another folder, or a folder of such a name must be left. Each file holds its own path as
    // content, for the check.
    const std::vector<std::string> ownLeftovers = {"saveslot0.dat.tmp", "saveslot3.dat.2.tmp",
                                                   "options_ext_f.bin.tmp", "keymaps.yaml.tmp",
                                                   "debug/saveslot2_map.dat.tmp"};
    const std::vector<std::string> playersFiles = {"notes.tmp", "thesis.docx.tmp", "sub/draft.tmp",
                                                   "sub/saveslot0.dat.tmp", "saveslot3.dat.tmp/inside"};
    long peakBefore = 0;

    const struct {
        const char* folder;
        std::function<void()> lay, check;
    } cases[] = {
        {"another version", [&] { Storage::Write("saveslot0.dat", oldGame); },
         [&] {
             // A save of another version shows as an empty slot without an error, yet its bytes
             // are moved aside, not lost, when a new game is saved there.
             EXPECT_FALSE(Hub().GetSlot(0)->inited);
             Hub().currentSlot = 0;
             Hub().data = SampleRecord();
             Hub().Save(SaveFlags::DontSaveScene);
             EXPECT_TRUE(Storage::Read("saveslot0.dat.unreadable") == oldGame) << "kept aside";
             EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
         }},
        {"far too large",
         [&] {
             for (const char* file : {"saveslot1.dat", "options6.bin"}) {
                 Storage::Write(file, "");
                 fs::resize_file(PathOf(file), HUGE_FILE);
             }
             peakBefore = PeakMiB();
         },
         [&] {
             // The peak never falls, so only the difference tells anything. Reading even one of
             // the two files whole would need 1024 MiB.
             EXPECT_LT(PeakMiB() - peakBefore, 200);
             const auto tooLarge = [](const char* file) {
                 return testing::HasSubstr(PathOf(file).string() + " is larger than");
             };
             EXPECT_THAT(Log::TakeErrors(),
                         testing::UnorderedElementsAre(tooLarge("saveslot1.dat"), tooLarge("options6.bin")))
                 << "each is refused once, unread";
             EXPECT_TRUE(Hub().IsDamaged(1, SaveFlags::None));
             // The refused save stays where it is as long as nothing is saved to its slot, while
             // the options file is put aside during the start.
             EXPECT_EQ(fs::file_size(PathOf("saveslot1.dat")), HUGE_FILE);
             EXPECT_EQ(fs::file_size(PathOf("options6.bin.unreadable")), HUGE_FILE);
         }},
        {"temporary files",
         [&] {
             for (const std::vector<std::string>* files : {&ownLeftovers, &playersFiles}) {
                 for (const std::string& file : *files) Storage::Write(file, file);
             }
         },
         [&] {
             for (const std::string& file : ownLeftovers) EXPECT_FALSE(fs::exists(PathOf(file))) << file;
             for (const std::string& file : playersFiles) EXPECT_EQ(Storage::Read(file), file);
         }},
        {"a folder that cannot be searched",
         [&] {
             Storage::Write("options6.bin", russian);
             Storage::Write("options_ext_s.bin", strings);
             fs::create_symlink("junk", PathOf("junk"));
             Storage::Write("closed/inside", "");
             fs::permissions(PathOf("closed"), fs::perms::none);
         },
         [&] {
             EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
             EXPECT_EQ(Localization::currentLang, Localization::Lang::RU);
             EXPECT_EQ(Storage::Read("options6.bin"), russian);
             EXPECT_EQ(Storage::Read("options_ext_s.bin"), strings);
             EXPECT_THAT(FilesEndingIn(".unreadable"), testing::IsEmpty());
             fs::permissions(PathOf("closed"), fs::perms::owner_all);
         }},
    };
    // Taken before the loop, since SetFolder changes what Storage::Folder() gives, and the second
    // case would otherwise land inside the first.
    const fs::path root = Storage::Folder();
    for (const auto& [folder, lay, check] : cases) {
        SCOPED_TRACE(folder);
        Storage::SetFolder((root / folder).string());
        fs::create_directory(Storage::Folder());
        lay();
        Boot();
        check();
    }
}

TEST_F(PersistenceTest, AWriteCutShortLeavesTheOldSave) {
    BootWithSampleIn(0);
    const std::string before = *Storage::Read("saveslot0.dat");
    Hub().data->coins = 1;

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Room for nothing, for one byte, for half the old save and for all but its last byte. The new
    // file is written beside the old one and takes its name only when complete, so a failure at
    // each of these points leaves the old bytes.
    for (const size_t room : {size_t{0}, size_t{1}, before.size() / 2, before.size() - 1}) {
        const rlimit fullDisk{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        Hub().Save(SaveFlags::DontSaveScene);
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_TRUE(TookError("saveslot0.dat")) << room;
        EXPECT_EQ(Storage::Read("saveslot0.dat"), before) << room;
    }
    std::signal(SIGXFSZ, usualHandler);
}

TEST_F(PersistenceTest, AFailedSaveIsToldOnceInEachSceneInThePlayersLanguage) {
    BootWithSampleIn(0);
    (void)NoticeAndAnother();
    const std::optional<std::string> before = Storage::Read("saveslot0.dat");

    World::LoadSceneNow("Hall");
    std::optional<FullDisk> full(std::in_place);
    Hub().Save();
    Hub().Save();
    EXPECT_TRUE(TookError(PathOf("saveslot0.dat.tmp").string() + ": File too large"));
    EXPECT_EQ(
        NoticeAndAnother(),
        std::pair(std::string("The game could not be saved: the disk is full or closed to writing."), false));
    EXPECT_EQ(Storage::Read("saveslot0.dat"), before);

    Hub().Save();
    EXPECT_TRUE(TookError("saveslot0.dat.tmp"));
    EXPECT_EQ(NoticeAndAnother().first, "") << "once in a scene";

    // The limit is lifted while the language changes, because ApplyOptions writes the options file
    // and its failure would be told as well. It is back before the next scene, which allows one
    // notice again.
    full.reset();
    Persistence::GetGameOptions().Language = 1;
    Hub().ApplyOptions();
    full.emplace();
    World::LoadSceneNow("Hall");
    Hub().Save();
    EXPECT_TRUE(TookError("saveslot0.dat.tmp"));
    EXPECT_EQ(NoticeAndAnother().first, "Игру не удалось сохранить: диск заполнен или закрыт для записи.");

    Hub().Save(SaveFlags::MapSave);
    EXPECT_TRUE(TookError("saveslot0_map.dat.tmp"));
    EXPECT_EQ(NoticeAndAnother().first, "") << "once in a scene, whichever file failed";
}

TEST_F(PersistenceTest, AFailedOptionsSaveIsToldInThePlayersLanguageAndTriedAgain) {
    Boot();
    (void)NoticeAndAnother();
    const std::pair<std::function<void(GameOptions&)>, const char*> changes[] = {
        {[](GameOptions& options) { options.MasterVolume = 30; },
         "The options could not be saved: the disk is full or closed to writing."},
        {[](GameOptions& options) { options.Language = 1; },
         "Настройки не удалось сохранить: диск заполнен или закрыт для записи."},
    };
    for (const auto& [change, notice] : changes) {
        World::LoadSceneNow("Hall");
        std::optional<FullDisk> full(std::in_place);
        change(Persistence::GetGameOptions());
        // Both calls fail on the full disk and one notice follows. The change itself holds at
        // once: the notice after the language change is already in Russian.
        Hub().ApplyOptions();
        Hub().ApplyOptions();
        full.reset();
        EXPECT_TRUE(TookError("options6.bin.tmp"));
        EXPECT_EQ(NoticeAndAnother(), std::pair(std::string(notice), false)) << "once in a scene";
    }

    // With the disk free again this writes the changes that failed before, which stayed in the
    // live options; the restart finds both.
    Hub().SaveOptions();
    Boot();
    EXPECT_EQ(Persistence::GetGameOptions().MasterVolume, 30);
    EXPECT_EQ(Localization::currentLang, Localization::Lang::RU);
}

/// Only a file of that name is the game's own, to write and to remove.
TEST_F(PersistenceTest, WhatStandsInTheWayOfTheTemporaryFileStopsNoSave) {
    Storage::Write("elsewhere", "the player's");
    BootWithSampleIn(0);
    // A folder that is not empty cannot be replaced by a file, and a write through the link would
    // land in the player's own file. Both saves still have to reach their slots, with the folder
    // and the linked file as they were.
    fs::create_directories(PathOf("saveslot0.dat.tmp/inside"));
    fs::create_symlink(PathOf("elsewhere"), PathOf("saveslot1.dat.tmp"));
    for (const int slot : {0, 1}) {
        Hub().currentSlot = slot;
        Hub().data->coins = 70 + slot;
        Hub().Save(SaveFlags::DontSaveScene);
    }

    Boot();
    EXPECT_EQ(std::pair(Hub().GetSlot(0)->coins, Hub().GetSlot(1)->coins), std::pair(70, 71));
    EXPECT_TRUE(fs::exists(PathOf("saveslot0.dat.tmp/inside")));
    EXPECT_EQ(Storage::Read("elsewhere"), "the player's");
    EXPECT_THAT(FilesEndingIn(".2.tmp"), testing::IsEmpty());
}

TEST_F(PersistenceTest, AnOptionsFileThatCannotBeReadIsNamedAndKeptAside) {
    const std::pair<std::string, std::string> damaged[] = {
        {"options6.bin", SaveFormat::Write(GameOptions{.MasterVolume = 40}).substr(0, 40)},
        {"options_ext_f.bin", ""},
        {"options_ext_s.bin", "rubbish"},
    };
    for (const auto& [file, bytes] : damaged) Storage::Write(file, bytes);

    Boot();
    const std::vector<std::string> errors = Log::TakeErrors();
    for (const auto& [file, bytes] : damaged) {
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(PathOf(file).string() + " is unreadable")));
        EXPECT_EQ(Storage::Read(file + ".unreadable"), bytes);
    }
    // The cut file was made with 40, but nothing is taken from a file that cannot be read as a
    // whole, so the default applies.
    EXPECT_EQ(Persistence::GetGameOptions().MasterVolume, 100);

    Boot();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty()) << "the defaults were written in their place";
    EXPECT_THAT(FilesEndingIn(".unreadable"), testing::SizeIs(3));
}

/// Another process plays on and saves every frame, and is killed at a random moment, a few hundred times
/// over.
TEST_F(PersistenceTest, KillsWhileSavingLeaveEverySlotReadableAndNoTemporaryFile) {
    constexpr int KILLS = 300;
    BootWithSampleIn(0);
    World::LoadSceneNow("Hall");
    // Large enough that a write takes a while, so that many kills land inside one.
    for (int i = 0; i < 2000; ++i) Hub().data->SetVar(fmt::format("Kills.{}", i), static_cast<float>(i));
    // Every slot gets all three of its files before the first kill, so that each can be expected
    // at the end. The hub's own slot number is the counter and ends out of range; the child sets
    // it again before it saves.
    for (Hub().currentSlot = 0; Hub().currentSlot < Persistence::NUM_SLOTS; ++Hub().currentSlot) {
        for (const SaveFlags flags : {SaveFlags::None, SaveFlags::AdvSave, SaveFlags::MapSave})
            Hub().Save(flags);
    }
    std::mt19937 dice(16);
    int cutShort = 0;
    for (int round = 0; round < KILLS; ++round) {
        // The clock starts once the player is saving: on a busy machine a new process may take longer to
        // get going than the longest wait.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            close(started[0]);
            // The child never leaves this loop by itself, so it cannot return into the test runner
            // and go on with the tests as a second process; the kill ends it.
            for (int frame = 0;; ++frame) {
                Hub().currentSlot = (round + frame) % Persistence::NUM_SLOTS;
                Hub().data->coins = frame;
                RunFrames(1);
                if (frame == 0) {
                    const char going = 1;
                    [[maybe_unused]] const auto written = write(started[1], &going, 1);
                    close(started[1]);
                }
                Hub().Save();
                Hub().Save(frame % 2 ? SaveFlags::MapSave : SaveFlags::AdvSave);
            }
        }
        // The parent drops its own writing end. Should the child die before it writes, the read
        // then returns at end of file and does not wait for ever.
        close(started[1]);
        char going = 0;
        [[maybe_unused]] const auto heard = read(started[0], &going, 1);
        close(started[0]);
        usleep(static_cast<useconds_t>(dice() % 20'000));
        kill(player, SIGKILL);
        // After the wait the child is gone and the folder no longer changes, so the count below
        // sees what the kill left.
        waitpid(player, nullptr, 0);
        cutShort += !FilesEndingIn(".tmp").empty();
    }
    ASSERT_GT(cutShort, KILLS / 10) << "the kills should often land inside a write";

    Boot();
    EXPECT_THAT(FilesEndingIn(".tmp"), testing::IsEmpty());
    for (int slot = 0; slot < Persistence::NUM_SLOTS; ++slot) {
        for (const SaveFlags flags : {SaveFlags::None, SaveFlags::AdvSave, SaveFlags::MapSave}) {
            Hub().UpdateSlot(slot, flags);
            EXPECT_FALSE(Hub().IsDamaged(slot, flags)) << slot;
        }
        EXPECT_TRUE(Hub().GetSlot(slot)->inited) << slot;
        EXPECT_TRUE(Hub().GetAdvSlot(slot)->inited) << slot;
    }
}

TEST_F(PersistenceTest, ARecordThatCouldNotBeLoadedNeverReplacesASave) {
    BootWithSampleIn(0);
    const auto before = Storage::Read("saveslot0.dat");
    // A record with this weapon index fails the check made at saving, so the save is refused and
    // the old file keeps its bytes.
    Hub().data->chosenWpn = -1;
    Hub().Save();

    EXPECT_TRUE(TookError("saveslot0.dat"));
    EXPECT_EQ(Storage::Read("saveslot0.dat"), before);
    (void)NoticeAndAnother();

    // No fault of the disk, and told as such in each language.
    for (const auto& [language, notice] :
         {std::pair(0, "The game could not be saved: the game's record did not pass its check."),
          std::pair(1, "Игру не удалось сохранить: запись игры не прошла проверку.")}) {
        Persistence::GetGameOptions().Language = language;
        Hub().ApplyOptions();
        World::LoadSceneNow("Hall");
        Hub().Save();
        EXPECT_TRUE(TookError("saveslot0.dat")) << language;
        EXPECT_EQ(NoticeAndAnother(), std::pair(std::string(notice), false)) << language;
    }
}

TEST_F(PersistenceTest, TheTestProfileLeavesThePlayersSlotAlone) {
    BootWithSampleIn(0);
    const auto before = Storage::Read("saveslot0.dat");

    World::Reset();
    // Entering a level straight after a reset, without the start scenes, gives the hub its test
    // profile with debugMode on. LoadCurrent brings back that profile's 999 coins after they were
    // set to 0, and slot 0 on disk is not written.
    World::LoadSceneNow("Hall");
    Hub().Save();
    Hub().data->coins = 0;
    Hub().LoadCurrent();

    EXPECT_TRUE(Hub().debugMode);
    EXPECT_EQ(Hub().data->coins, 999);
    EXPECT_EQ(Hub().data->GetCurrentWeaponDesc()->Skin, WeaponSkin::Book);
    EXPECT_EQ(Storage::Read("saveslot0.dat"), before);
}

TEST_F(PersistenceTest, AReloadWithoutASlotGoesOnToTheNextLevel) {
    Boot();
    // A reload of the last save is asked for while no slot has been chosen. Finishing the level
    // then follows NextLevelPath from the menu to Hall, and the request is cleared so that it does
    // not carry over.
    Hub().LoadScheduled = LoadScheduleFlag::LastsaveLoad;
    RunFrames(1);
    LevelSettings::FinishLevelG();

    EXPECT_TRUE(RunUntil([] { return World::SceneName() == "Hall"; }));
    EXPECT_EQ(Hub().LoadScheduled, LoadScheduleFlag::None);
}

TEST_F(PersistenceTest, OptionsTakeEffectAndSurviveARestart) {
    Boot();
    // The answer is given once: the first call after the files were created says true, the next
    // one false. The second start finds the files in place and says false at once.
    EXPECT_TRUE(Hub().TapNewFileCreated());
    EXPECT_FALSE(Hub().TapNewFileCreated());
    Persistence::GetGameOptions().MasterVolume = 20;
    Persistence::GetGameOptions().Language = 1;
    Persistence::GetGameOptionsExt().touchScale = 1.5f;
    Hub().ApplyOptions();

    Boot();
    EXPECT_FALSE(Hub().TapNewFileCreated());
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(Localization::currentLang, Localization::Lang::RU);
    EXPECT_EQ(Persistence::GetGameOptionsExt().touchScale, 1.5f);
}

TEST_F(PersistenceTest, OptionsAreWrittenAgainOnlyWhenTheyChange) {
    // A write renames a new file over the old one, which gives the name another inode.
    const auto inodes = [this] {
        std::vector<ino_t> found;
        for (const char* file : {"options6.bin", "options_ext_s.bin", "options_ext_f.bin"}) {
            struct stat status {};
            EXPECT_EQ(stat(PathOf(file).c_str(), &status), 0) << file;
            found.push_back(status.st_ino);
        }
        return found;
    };
    Boot();
    const std::vector<ino_t> first = inodes();
    Boot();
    EXPECT_EQ(inodes(), first);

    Persistence::GetGameOptions().MasterVolume = 20;
    Hub().ApplyOptions();
    const std::vector<ino_t> changed = inodes();
    // The master volume is kept in options6.bin alone, so the other two files are not written and
    // keep their inodes.
    EXPECT_NE(changed[0], first[0]);
    EXPECT_EQ(changed[1], first[1]);
    EXPECT_EQ(changed[2], first[2]);
    Boot();
    EXPECT_EQ(Persistence::GetGameOptions().MasterVolume, 20);
    EXPECT_EQ(inodes(), changed);
}

TEST_F(PersistenceTest, AChangedVolumeIsHeardAtOnceAndInTheNextScene) {
    Boot();
    const float fullMusic = LevelSettings::GetMusicAudioSource()->Volume;
    ASSERT_GT(fullMusic, 0);
    Persistence::GetGameOptions().MusicVolume = 50;
    Persistence::GetGameOptions().VoiceVolume = 30;
    Hub().ApplyOptions();
    const auto volumes = [] {
        return std::pair(LevelSettings::GetMusicAudioSource()->Volume,
                         LevelSettings::GetVoiceAudioSource()->Volume);
    };
    EXPECT_EQ(volumes(), std::pair(fullMusic / 2, 0.3f));

    World::LoadSceneNow("Hall");
    RunFrames(10);
    EXPECT_EQ(volumes(), std::pair(fullMusic / 2, 0.3f));
}

TEST_F(PersistenceTest, AnOptionOutOfRangeTakesItsDefault) {
    Storage::Write("options6.bin",
                   SaveFormat::Write(GameOptions{.VoiceVolume = 30, .Language = 7, .GameSpeed = 0}));
    Storage::Write("options_ext_f.bin",
                   SaveFormat::Write(GameOptionsExt::Values{
                       {"VideoFilter", 2.6f}, {"Scale", NAN}, {"Haptics", 9}, {"Other", 4}}));
    Storage::Write("options_ext_s.bin", "rubbish");
    Boot();
    EXPECT_TRUE(TookError("options_ext_s.bin is unreadable"));

    const GameOptions& options = Persistence::GetGameOptions();
    // Each option is judged by itself: the voice volume of 30 is kept, while language 7 falls back
    // to 0 and speed 0 to 120.
    EXPECT_EQ(std::tuple(options.VoiceVolume, options.Language, options.GameSpeed), std::tuple(30, 0, 120));
    const GameOptionsExt& ext = Persistence::GetGameOptionsExt();
    // The filter is rounded, 2.6 to 3; NAN gives way to a scale of 1, and haptics 9 to 0.
    EXPECT_EQ(std::tuple(ext.videoFilter, ext.scale, ext.haptics), std::tuple(3, 1.f, 0));
    const auto written = SaveFormat::ReadNumbers(*Storage::Read("options_ext_f.bin"));
    // Six known options and the foreign key Other, which is written back as it was read.
    EXPECT_EQ(written.size(), 7u);
    EXPECT_EQ(written.at("Other"), 4);
}

TEST_F(PersistenceTest, QuestsAreListedOpenFirst) {
    using enum LocMID;
    Boot();
    Persistence::AddJournalEntry(MM_Q_Tents0, MM_QUEST_TENTS);
    Persistence::AddJournalEntry(MM_Q_OldDude0, MM_QUEST_OLDDUDE);
    Persistence::AddJournalEntry(MM_Q_Tents1, MM_QUEST_TENTS);
    // The open quest is listed first. Among the closed ones the order is not that of closing: the
    // main quest is closed after MM_QUEST_OLDDUDE and listed before it. MM_QUEST_BEER gets no
    // entry here and is not listed at all.
    for (const LocMID quest : {MM_QUEST_OLDDUDE, MM_QUEST_MAIN, MM_QUEST_BEER})
        Persistence::CloseQuest(quest);

    std::vector<LocMID> quests;
    std::vector<bool> closed;
    Persistence::GetQuestsSorted(quests, closed);
    EXPECT_THAT(quests, ElementsAre(MM_QUEST_TENTS, MM_QUEST_MAIN, MM_QUEST_OLDDUDE));
    EXPECT_THAT(closed, ElementsAre(false, true, true));
    EXPECT_THAT(Persistence::GetQuestEntries(MM_QUEST_TENTS), ElementsAre(MM_Q_Tents0, MM_Q_Tents1));
}

TEST_F(PersistenceTest, RewardsReachBothPlayers) {
    Boot();
    Hub().data->SetNumOfPlayers(1);
    // Player 2 is index 1. With one player in the game the award is refused with an error and adds
    // nothing to CGMExp2.
    Persistence::AddExp(1, 50);
    EXPECT_TRUE(TookError("player 2"));
    EXPECT_EQ(Hub().CGMExp2, 0);

    Hub().data->SetNumOfPlayers(2);
    Persistence::AddExpAll(100);
    Persistence::AddExp(1, 900);
    Persistence::AddMoney(10);
    Persistence::AddMoney(5, true);

    const auto progress = [](int player) {
        const PersDataPtr record = Persistence::GetPData(player);
        return std::tuple(record->charLevel, record->Exp, record->skillPoints);
    };
    EXPECT_EQ(progress(0), std::tuple(1, 0, 1));
    // The second player got 100 and then 900. The first six levels cost 900 of these 1000 points,
    // which leaves 100, and there is one skill point for each level.
    EXPECT_EQ(progress(1), std::tuple(6, 100, 6));
    EXPECT_EQ(std::pair(Hub().CGMExp, Hub().CGMExp2), std::pair(100, 1000));
    EXPECT_EQ(Hub().data->coins, 25);
}

}  // namespace
