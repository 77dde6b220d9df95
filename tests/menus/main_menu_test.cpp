/*
 * Drives the title menu, the save slots, the choice of heroes and the death screen through virtual
 * keys, gamepads, fingers and a mouse, and checks the open page, the texts shown, the files in
 * storage and the scene reached. The fixture offers verbs such as Choose, Accept and Back, which
 * become a key, a pad button or a tap according to its device field. Boot imitates a restart on
 * the same storage, so whatever is still there after a second Boot has been saved. Slots, lines
 * and players count from 0.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/level_settings.h"
#include "core/save/persistence.h"
#include "core/save/save_format.h"
#include "engine/audio/audio_source.h"
#include "engine/input/virtual_devices.h"
#include "engine/platform/window.h"
#include "engine/ui/text.h"
#include "menus/ls_death_screen.h"
#include "menus/main_menu_script.h"
#include "menus/screen_checks.h"
#include "modes/challenges/cgm.h"
#include "players/my_action_input.h"
#include "players/zub_button.h"
#include "support/game_test.h"
#include "text/localization.h"
#include "ui/persistent_ui.h"

using testing::ElementsAre;

namespace {

// What player 1 steers with; the fixture's verbs branch on it.
enum class Device { Keyboard, Pad, Touch };

// The lines of the title menu, and the buttons below every list.
constexpr int CONTINUE = 0, NEW_GAME = 1, ADVENTURE = 2, FUN = 3, ARENA = 4, OPTIONS = 5, CREDITS = 6;
// Touch looks these up by number just like the lines of a list, so both kinds share one range of
// numbers.
constexpr int ACCEPT_BUTTON = 500, BACK_BUTTON = 501;

class MainMenuTest : public GameTest {
protected:
    MainMenuTest() {
        // These scenes get a bare screen as their content: the tests need to see that they are
        // reached, without playing a level. A test may add other content under the same path
        // later, as the one with scenes that cannot be loaded does.
        for (const char* scene : {"IntroCutscene", "EndingCutscene", "ZeruCampLevel", "ArenaUI",
                                  "ArenaWarehouse", "Simulacrum"}) {
            AddContent(fmt::format("scenes/{}.yaml", scene),
                       "{base: kits/screen, LevelSettings: {DontSaveOnLevelEnter: true}}");
        }
    }

    // Looked up on every call, because a boot or a change of scene replaces the menu. It may be
    // used only while the main menu is loaded, since the result is dereferenced unchecked.
    static MainMenuScript& Menu() { return *World::FindComponent<MainMenuScript>(); }
    static MMMode Mode() { return Menu().currentMode; }
    static PersData& Record(int player = 0) { return *Persistence::GetPData(player); }
    static Ref<GameObject> Join() { return Menu().Object().FindChild("Heroes/Join"); }
    static std::string SlotLine(int slot) {
        return Menu().Object().FindChild(fmt::format("Slots/Line{}", slot))->GetComponent<Text>()->text;
    }

    /// As a new process would, on the same storage folder.
    void Boot() {
        // The pads are destroyed before the world is reset and made anew afterwards, while storage
        // is left alone. From LangSelect the game has to reach the main menu without any input.
        pad.reset();
        secondPad.reset();
        World::Reset();
        pad.emplace("first");
        secondPad.emplace("second");
        World::LoadSceneNow("LangSelect");
        ASSERT_TRUE(Reaches("MainMenuScene"));
        RunFrames(3);
    }
    void BootToTitle(int language = 0) {
        Boot();
        PressStart();
        if (Mode() == MMMode::LangSelect) Choose({language});
    }
    bool Reaches(const std::string& scene, float seconds = 5) {
        // Reports a timeout as false instead of failing, so a test can also expect that a scene is
        // not reached, as the death screen's stopped countdown does.
        return RunUntil([&] { return World::SceneName() == scene; }, seconds);
    }

    void Press(const char* key, PadElement button) {
        device == Device::Keyboard ? VirtualKeyboard::Tap(key) : pad->Tap(button);
        // Gives the menu a few frames to handle this press before the next one arrives.
        RunFrames(4);
    }
    void Touch(int button, float across = 0.5f) {
        // The frames before the tap let a page that has just opened show its buttons. The value
        // across is the place along the button's width: 0.5 is the middle, and Raise taps at 0.9,
        // towards the right end.
        RunFrames(2);
        VirtualFinger::Tap(PlaceOf(*ShownButton(button), across));
        RunFrames(4);
    }
    void PressStart() {
        device == Device::Touch ? Touch(0) : Press("Return", PadElement::Start);
        RunSeconds(1.2f);
    }
    void Accept() { device == Device::Touch ? Touch(ACCEPT_BUTTON) : Press("Return", PadElement::A); }
    void Back() { device == Device::Touch ? Touch(BACK_BUTTON) : Press("Backspace", PadElement::B); }
    void Down() { Press("Down Arrow", PadElement::DPadDown); }
    void Right() { Press("Right Arrow", PadElement::DPadRight); }
    void Raise(int line) {
        // A finger raises the value directly on the row. By keys the cursor first steps down to
        // the row, from 2 to 5 with three presses, so rows have to be raised from top to bottom: a
        // row above the cursor is not reached, and Right would then change the one the cursor is
        // on.
        if (device == Device::Touch) return Touch(line, 0.9f);
        for (int i = Menu().menuPosition; i < line; ++i) Down();
        Right();
    }
    /// A line in each menu, one after the other.
    void Choose(std::initializer_list<int> lines) {
        for (const int line : lines) {
            if (device == Device::Touch) {
                Touch(line);
                continue;
            }
            for (int i = Menu().menuPosition; i < line; ++i) Down();
            Accept();
        }
    }
    /// From the difficulty to the fire.
    void GoToHeroes(int difficulty, int players) {
        Choose({difficulty});
        Accept();
        Choose({players - 1});
        RunSeconds(1.2f);
    }
    void JoinSecond(PadElement button = PadElement::Start) {
        // Player 2 uses the second pad whatever player 1 plays with. The first press of Start
        // joins him; later presses, such as DPadLeft, move his hero.
        secondPad->Tap(button);
        RunFrames(4);
    }

    static std::string OverwriteRecord() {
        return Menu().Object().FindChild("Slots/Overwrite/Window/Record")->GetComponent<Text>()->text;
    }
    static std::string OverwriteMessage() {
        return Menu().Object().FindChild("Slots/Overwrite/Window/Message")->GetComponent<Text>()->text;
    }
    /// What the notification line shows, which must fit it.
    static std::string Notice() {
        const Text& line = *PersistentUI::Instance->NotificationText;
        EXPECT_FALSE(line.Overflows()) << line.text;
        // A line that is switched off counts as no notice, even if its text is still set, so tests
        // can compare with an empty string to see that a notice has gone.
        return line.Enabled() ? line.text : "";
    }

    /// Into the story file of the slot, or into another of its files.
    static void WriteStory(int slot, const std::function<void(PersData&)>& change, const char* kind = "") {
        // Starts from a complete record of the present version, with one Warrior, and applies the
        // change last, so a test states just what differs and may also spoil the version or the
        // scene. The kind goes between the slot number and the extension: slot 2 with "_adv"
        // becomes /saveslot2_adv.dat.
        PersData record;
        record.InitDefaults();
        record.inited = true;
        record.version = PersData::SAVE_VERSION;
        record.SetNumOfPlayers(1);
        record.SetClass(CharClass::Warrior);
        change(record);
        Storage::Write(fmt::format("/saveslot{}{}.dat", slot, kind), SaveFormat::Write(record));
    }

    Device device = Device::Keyboard;
    // Empty until the first Boot, so pressing a pad button or joining player 2 needs a booted
    // game.
    std::optional<VirtualPad> pad, secondPad;
};

class MainMenuRoadTest : public MainMenuTest, public testing::WithParamInterface<Device> {
protected:
    // Set in the constructor, so the verbs already know the device when the test body begins.
    MainMenuRoadTest() { device = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Devices, MainMenuRoadTest,
                         testing::Values(Device::Keyboard, Device::Pad, Device::Touch));

TEST_P(MainMenuRoadTest, TheFirstStartLeadsToASaveThatTheSecondContinues) {
    Boot();
    PressStart();
    ASSERT_EQ(Mode(), MMMode::LangSelect);
    // One number per page: Russian, a new game, slot 2, difficulty 1. The next page is the game
    // speed, which Raise(0) lifts by one step, to the 1.25 checked at the end.
    Choose({1, NEW_GAME, 2, 1});
    Raise(0);
    Accept();
    Choose({0});
    RunSeconds(1.2f);
    // The choice starts at the Warrior, hero 0, and the Archer is hero 1: one step to the right,
    // or a tap on him.
    device == Device::Touch ? Touch(1) : Right();
    Accept();
    EXPECT_TRUE(Storage::Exists("/saveslot2.dat"));
    ASSERT_TRUE(Reaches("IntroCutscene"));

    Boot();
    PressStart();
    ASSERT_EQ(Mode(), MMMode::Title);
    Choose({CONTINUE, 0});
    // Slot 0 is empty, so choosing it must leave the list open; the save made above is in slot 2.
    ASSERT_EQ(Mode(), MMMode::Load) << "an empty slot is refused";
    EXPECT_EQ(SlotLine(2), "1 игрок: СЛЕДОПЫТ\nНормально, пройдено: 0%");
    Choose({2});
    ASSERT_TRUE(Reaches("IntroCutscene"));
    EXPECT_EQ(Record().charClass, CharClass::Archer);
    EXPECT_EQ(Record().difficulty, 1);
    EXPECT_EQ(Persistence::Instance->currentSlot, 2);
    EXPECT_FLOAT_EQ(Clock::Scale(), 1.25f);
}

TEST_P(MainMenuRoadTest, ANewGameAsksBeforeReplacingASavedOneWithNoAsTheAnswerAtHand) {
    WriteStory(1, [](PersData& record) { record.charLevel = 11; });
    // The raw content of the file, to prove later that declining the question has not changed a
    // byte.
    const std::optional<std::string> saved = Storage::Read("/saveslot1.dat");
    BootToTitle();
    Choose({NEW_GAME, 0});
    EXPECT_EQ(Mode(), MMMode::CharSelectDifficulty) << "an empty slot asks nothing";
    Back();

    Choose({1});
    ASSERT_EQ(Mode(), MMMode::OverwriteQuestion);
    EXPECT_EQ(OverwriteRecord(), "1 player: WARRIOR\nlevel easy, done: 0%");
    Choose({0});
    // Pressed on and on, accept only asks again.
    if (device != Device::Touch) {
        // Presses come in pairs: one opens the question for slot 1 and the next answers No, as the
        // cursor waits there. After four the list is open again with the cursor still on slot 1.
        for (int press = 0; press < 4; ++press) Accept();
    }
    EXPECT_EQ(std::pair(Mode(), Menu().menuPosition), std::pair(MMMode::NewGame, 1));
    EXPECT_EQ(Storage::Read("/saveslot1.dat"), saved);

    Choose({1, 1});
    GoToHeroes(0, 1);
    Accept();
    ASSERT_TRUE(Reaches("IntroCutscene"));
    Boot();
    // The old record had level 11; 0 after a restart shows that the new game was stored in its
    // place.
    EXPECT_EQ(Persistence::Instance->GetSlot(1)->charLevel, 0);
}

TEST_P(MainMenuRoadTest, TwoPlayersPickDifferentHeroesAndBothAreNeededToContinue) {
    BootToTitle();
    Choose({NEW_GAME, 0});
    GoToHeroes(0, 2);
    Accept();
    ASSERT_EQ(Mode(), MMMode::CharSelect1) << "player 2 has not joined";
    JoinSecond();
    JoinSecond(PadElement::DPadLeft);
    // Player 2 holds the Mage by now, hero 3. One step to the left from the Warrior therefore
    // passes over him to the Rogue, hero 2. With a finger the taken Mage is tapped first, which
    // must not win him, and then the Rogue.
    device == Device::Touch ? Touch(3) : Press("Left Arrow", PadElement::DPadLeft);
    if (device == Device::Touch) Touch(2);
    Accept();
    ASSERT_TRUE(Reaches("IntroCutscene"));

    BootToTitle();
    Choose({CONTINUE, 0});
    // Two seconds without player 2 show that a save for two does not start with one.
    RunSeconds(2);
    ASSERT_EQ(Mode(), MMMode::Load2);
    JoinSecond();
    ASSERT_TRUE(Reaches("IntroCutscene"));
    EXPECT_EQ(Record(0).charClass, CharClass::Rogue);
    EXPECT_EQ(Record(1).charClass, CharClass::Mage);
    EXPECT_TRUE(MyActionInput::PlayerHasController(1));
}

TEST_P(MainMenuRoadTest, EveryOptionTakesEffectAndSurvivesARestart) {
    BootToTitle();
    GameOptions& options = Persistence::GetGameOptions();
    // From zero, one step up brings each volume to 10, which the voice source must show as 0.1.
    options.MasterVolume = options.VoiceVolume = options.MusicVolume = 0;
    Choose({OPTIONS});
    for (int row = 0; row < 7; ++row) Raise(row);
    EXPECT_EQ(Localization::currentLang, Localization::Lang::RU);
    EXPECT_FLOAT_EQ(LevelSettings::GetVoiceAudioSource()->Volume, 0.1f);
    Back();
    EXPECT_EQ(Mode(), MMMode::Title);

    // The test itself does not save the options, so the values read after this boot must have been
    // stored by the game.
    Boot();
    const GameOptions& kept = Persistence::GetGameOptions();
    EXPECT_THAT(
        (std::array{kept.Language, kept.GameSpeed, kept.MasterVolume, kept.VoiceVolume, kept.MusicVolume}),
        ElementsAre(1, 125, 10, 10, 10));
    EXPECT_EQ(Persistence::GetGameOptionsExt().doubletapInterval, 0.3f);
    EXPECT_EQ(Persistence::GetGameOptionsExt().videoFilter, 1);
}

TEST_F(MainMenuTest, EachOtherKindOfGameIsSetUpForItsScene) {
    // The lines lead from the title to the difficulty page. A level of -1 is left unchecked, and
    // saved tells whether an adventure slot is filled. The adventure comes last because storage
    // lasts from one turn to the next: its slot would still be filled when the unsaved kinds are
    // checked.
    const struct {
        std::vector<int> lines;
        const char* scene;
        GameMode mode;
        int level, coins;
        bool saved;
    } games[] = {
        {{ARENA, 0}, "ArenaUI", GameMode::Classic, -1, 0, false},
        {{ARENA, 1}, "ArenaWarehouse", GameMode::Challenges, -1, 0, false},
        {{FUN, 0}, "Simulacrum", GameMode::Challenges, 64, 0, false},
        {{ADVENTURE, 2, 0}, "ZeruCampLevel", GameMode::Challenges, 30, 400, true},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.scene);
        BootToTitle();
        // Chosen one at a time because Choose takes an initializer list, which cannot be made from
        // a vector.
        for (const int line : game.lines) Choose({line});
        GoToHeroes(2, 2);
        JoinSecond();
        Accept();
        ASSERT_TRUE(Reaches(game.scene));
        EXPECT_EQ(Persistence::Mode(), game.mode);
        EXPECT_EQ(Record().coins, game.coins);
        if (game.level > 0) {
            EXPECT_EQ(Record(1).charLevel, game.level);
        }
        // After a restart the story slot must be empty for each kind of game, and the adventure
        // slot filled just for the adventure.
        Boot();
        EXPECT_FALSE(Persistence::Instance->GetSlot(0)->inited);
        EXPECT_EQ(Persistence::Instance->GetAdvSlot(0)->inited, game.saved);
    }
}

TEST_F(MainMenuTest, AGameWhoseSceneCannotBeLoadedLeadsBackAndLeavesTheStoryAlone) {
    WriteStory(0, [](PersData& record) {
        record.currentScene = "EndingCutscene";
        record.coins = 90;
    });
    const std::optional<std::string> story = Storage::Read("/saveslot0.dat");
    // Takes the place of the bare screens from the constructor with a base that does not exist, so
    // loading each of these scenes fails with an error that names it.
    for (const char* scene : {"ZeruCampLevel", "ArenaUI", "ArenaWarehouse", "Simulacrum"})
        AddContent(fmt::format("scenes/{}.yaml", scene), "base: kits/nowhere");
    BootToTitle();
    // The order of the last two matters: the first of them turns the finished story of slot 0 into
    // an adventure in slot 1, and the second continues that adventure.
    const std::vector<int> games[] = {{ARENA, 0},        {ARENA, 1},           {FUN, 0},
                                      {ADVENTURE, 2, 0}, {ADVENTURE, 1, 0, 1}, {ADVENTURE, 0, 1}};
    for (const std::vector<int>& lines : games) {
        SCOPED_TRACE(testing::PrintToString(lines));
        for (const int line : lines) Choose({line});
        // The games set up from scratch ask for difficulty, speed and players first; the two that
        // start from a save load at once.
        if (Mode() == MMMode::CharSelectDifficulty) {
            GoToHeroes(2, 1);
            Accept();
        }
        RunSeconds(2);
        EXPECT_TRUE(TookError("kits/nowhere"));
        PressStart();
        ASSERT_EQ(Mode(), MMMode::Title);
        EXPECT_EQ(Storage::Read("/saveslot0.dat"), story);
    }

    Choose({NEW_GAME, 1});
    GoToHeroes(0, 1);
    Accept();
    ASSERT_TRUE(Reaches("IntroCutscene"));
    EXPECT_EQ(Persistence::Mode(), GameMode::Classic);
    // The failed games before this one set up records with levels and coins, such as the 400 coins
    // of an adventure; none of that may show in a new story.
    EXPECT_EQ(Record().charLevel + Record().skillPoints + Record().coins, 0) << "nothing is left over";
}

TEST_F(MainMenuTest, OnlyAFinishedStoryOfThisVersionBecomesAnAdventure) {
    WriteStory(0, [](PersData& record) { record.gameDonePercentage = 6; });
    // Finished, but one version behind, so that the version alone is the reason for refusing it.
    WriteStory(1, [](PersData& record) {
        record.currentScene = "EndingCutscene";
        --record.version;
    });
    WriteStory(2, [](PersData& record) {
        record.currentScene = "EndingCutscene";
        record.charLevel = 27;
        record.coins = 90;
    });
    BootToTitle();
    // Slots 0 and 1 are tried in turn on the same page. Neither may open the next one, so the list
    // still shows afterwards.
    Choose({ADVENTURE, 1, 0, 1});
    ASSERT_EQ(Mode(), MMMode::AdventureModeNew);
    // 6 of 19 steps is 31.6 percent, shown as 32.
    EXPECT_EQ(SlotLine(0), "1 player: WARRIOR\nlevel easy, done: 32%");
    EXPECT_EQ(SlotLine(1), "from another version\nthe save cannot be loaded");
    // The story of slot 2 goes into adventure slot 4. The story itself must stay as it was, with
    // its 90 coins, while the adventure keeps level 27 and starts with no coins.
    Choose({2, 4});
    ASSERT_TRUE(Reaches("ZeruCampLevel"));

    BootToTitle();
    EXPECT_EQ(Persistence::Instance->GetSlot(2)->coins, 90);
    Choose({ADVENTURE, 0});
    EXPECT_EQ(SlotLine(4), "1 player: WARRIOR, L. 27\nlevel easy, adv mode");
    Choose({4});
    ASSERT_TRUE(Reaches("ZeruCampLevel"));
    EXPECT_EQ(Persistence::Mode(), GameMode::Challenges);
    EXPECT_EQ(Record().coins, 0);
}

// The story has 18 steps, which the list shows as a share of 19: only a slot marked finished reads 100 %.
TEST_F(MainMenuTest, AFinishedStoryReadsAHundredAndAnyOtherItsShareOfNineteenSteps) {
    struct Slot {
        float steps;
        bool finished;
        int percent;
    };
    // 18 of 19 is 94.7 percent and shows as 95; 9 of 19 is 47.4 and shows as 47. The finished mark
    // gives 100 whatever the steps, even for 0, and 19 steps give 100 without the mark.
    const Slot slots[] = {{18, true, 100}, {18, false, 95}, {9, false, 47}, {0, true, 100}, {19, false, 100}};
    for (size_t slot = 0; slot < std::size(slots); ++slot) {
        WriteStory(static_cast<int>(slot), [&](PersData& record) {
            record.gameDonePercentage = slots[slot].steps;
            // The current scene is what marks a story as finished; there is no separate flag to
            // set.
            if (slots[slot].finished) record.currentScene = "EndingCutscene";
        });
    }
    BootToTitle();
    Choose({CONTINUE});
    ASSERT_EQ(Mode(), MMMode::Load);
    for (size_t slot = 0; slot < std::size(slots); ++slot) {
        EXPECT_EQ(SlotLine(static_cast<int>(slot)),
                  fmt::format("1 player: WARRIOR\nlevel easy, done: {}%", slots[slot].percent))
            << slot;
        // The share is for display alone: the record still holds the steps as they were written.
        EXPECT_EQ(Persistence::Instance->GetSlot(static_cast<int>(slot))->gameDonePercentage,
                  slots[slot].steps);
    }
}

TEST_F(MainMenuTest, ANewAdventureAsksTooAndADamagedSlotIsKeptAsideWithoutAQuestion) {
    const auto finished = [](PersData& record) { record.currentScene = "EndingCutscene"; };
    WriteStory(0, finished);
    WriteStory(
        2, [](PersData& record) { record.charLevel = 27; }, "_adv");
    Storage::Write("/saveslot3_adv.dat", "not a save");
    Storage::Write("/saveslot4.dat", "nor this");
    BootToTitle();
    EXPECT_TRUE(TookError("saveslot3_adv.dat"));

    // A new adventure from scratch into slot 2, which is taken, so the question comes up.
    Choose({ADVENTURE, 2, 2});
    ASSERT_EQ(Mode(), MMMode::OverwriteQuestion);
    EXPECT_EQ(OverwriteRecord(), "1 player: WARRIOR, L. 27\nlevel easy, adv mode");
    Back();
    EXPECT_EQ(std::pair(Mode(), Menu().menuPosition), std::pair(MMMode::AdventureModeFromScratch, 2));
    EXPECT_EQ(SlotLine(3), "damaged\nthe save cannot be read");
    ExpectLegible("damaged_slot");
    // A slot that cannot be read goes straight on to the difficulty. The two steps back leave
    // before a game is started there, which is why the file of slot 3 is still unchanged at the
    // end.
    Choose({3});
    EXPECT_EQ(Mode(), MMMode::CharSelectDifficulty);
    Back();
    Back();

    Choose({1, 0, 2});
    ASSERT_EQ(Mode(), MMMode::OverwriteQuestion);
    Choose({1});
    ASSERT_TRUE(Reaches("ZeruCampLevel"));
    BootToTitle();
    // Read after a restart, so slot 2 on storage now holds the new adventure instead of the old
    // one with level 27.
    EXPECT_EQ(Persistence::Instance->GetAdvSlot(2)->GetVar(CGM::VarStage), 1);
    EXPECT_EQ(Persistence::Instance->GetAdvSlot(2)->currentScene, "ZeruCampLevel");

    Choose({NEW_GAME});
    EXPECT_EQ(SlotLine(4), "damaged\nthe save cannot be read");
    Choose({4, 0});
    GoToHeroes(0, 1);
    Accept();
    ASSERT_TRUE(Reaches("IntroCutscene"));
    // Starting a game in a damaged slot moves the old bytes to a file beside it. Slot 3, where no
    // game was started, keeps its file under its own name.
    EXPECT_EQ(Storage::Read("/saveslot4.dat.unreadable"), "nor this");
    EXPECT_EQ(Storage::Read("/saveslot3_adv.dat"), "not a save");
    EXPECT_TRUE(TookError("saveslot4.dat"));
}

TEST_F(MainMenuTest, ASaveOfAnotherVersionIsShownAskedAboutAndKeptAside) {
    WriteStory(0, [](PersData& record) { record.version = 4; });
    const std::optional<std::string> old = Storage::Read("/saveslot0.dat");
    BootToTitle();
    Choose({CONTINUE});
    EXPECT_EQ(SlotLine(0), "from another version\nthe save cannot be loaded");
    // Choosing the slot must leave the list open, as a save of another version cannot be
    // continued.
    Choose({0});
    EXPECT_EQ(Mode(), MMMode::Load);
    Back();

    Choose({NEW_GAME, 0});
    ASSERT_EQ(Mode(), MMMode::OverwriteQuestion);
    EXPECT_EQ(OverwriteMessage(),
              "This slot holds a game saved by another version. Start a new one in its place? The old save "
              "is kept beside it.");
    ExpectLegible("other_version_question");
    Choose({1});
    GoToHeroes(0, 1);
    Accept();
    ASSERT_TRUE(Reaches("IntroCutscene"));
    // The question promised that the old save is kept, so the copy must match it byte for byte.
    EXPECT_EQ(Storage::Read("/saveslot0.dat.unreadable"), old);
    EXPECT_TRUE(Persistence::Instance->GetSlot(0)->inited);
}

TEST_F(MainMenuTest, ASaveThatLeadsNowhereIsRefusedAndKept) {
    WriteStory(1, [](PersData& record) { record.currentScene = "ShoruBattle"; });
    // The counterpart: an adventure whose scene exists, which must still load at the end although
    // the story save is refused.
    WriteStory(
        2, [](PersData& record) { record.currentScene = "ZeruCampLevel"; }, "_adv");
    const std::optional<std::string> story = Storage::Read("/saveslot1.dat");
    BootToTitle();

    Choose({CONTINUE, 1});
    EXPECT_EQ(Mode(), MMMode::Load);
    EXPECT_EQ(Notice(), "This save cannot be continued: this version has no such place.");
    ExpectLegible("save_leads_nowhere");
    // Refused a second time while the first notice still shows. If that queued another notice or
    // started the time again, a text could remain after the 4.5 seconds.
    Choose({1});
    RunSeconds(4.5f);
    EXPECT_EQ(Notice(), "") << "told once while it shows";
    EXPECT_EQ(World::SceneName(), "MainMenuScene");
    EXPECT_EQ(Storage::Read("/saveslot1.dat"), story);

    Persistence::GetGameOptions().Language = 1;
    // Applies the new language to the running menu, so the next refusal is told in Russian without
    // a restart.
    Persistence::Instance->ApplyOptions();
    Choose({1});
    EXPECT_EQ(Notice(), "Эту игру нельзя продолжить: в этой версии нет такого места.");
    ExpectLegible("save_leads_nowhere_ru");

    Back();
    Choose({ADVENTURE, 0, 2});
    ASSERT_TRUE(Reaches("ZeruCampLevel")) << "a save that leads somewhere still loads";
}

TEST_F(MainMenuTest, TheCreditsIgnoreAHeldKeyAndEndByThemselves) {
    BootToTitle();
    // Steps down by hand instead of using Choose, which taps: the key has to stay down from the
    // menu into the credits.
    for (int i = 0; i < CREDITS; ++i) Down();
    VirtualKeyboard::Press("Return");
    ASSERT_TRUE(Reaches("CreditsScene"));
    RunSeconds(1.5f);
    ExpectLegible("credits");
    // Return is still held here, and the credits must not take it for a press. Only after the
    // release does a fresh Back end them.
    EXPECT_FALSE(LevelSettings::IsFinishing());
    VirtualKeyboard::Release("Return");
    RunFrames(3);
    Back();
    ASSERT_TRUE(Reaches("MainMenuScene"));

    // The second time nothing is pressed, so the credits have to return to the menu by themselves
    // within 45 seconds.
    World::LoadSceneNow("CreditsScene");
    EXPECT_TRUE(Reaches("MainMenuScene", 45));
}

TEST_F(MainMenuTest, TheDeathScreenReloadsTheSaveAndLowersTheDifficultyOnlyWhenConfirmed) {
    WriteStory(0, [](PersData& record) { record.difficulty = 2; });
    BootToTitle(1);
    Choose({CONTINUE, 0});
    // Waits for the level, marks the running record with 7 coins that are not in the save, and
    // opens the death screen. The wait is long because on the second call nobody has pressed
    // anything, and the level comes back only when the countdown ends.
    const auto die = [this] {
        ASSERT_TRUE(Reaches("IntroCutscene", 25));
        Record().coins = 7;
        World::LoadSceneNow("DeathScreen");
        RunSeconds(1.2f);
    };
    die();
    ExpectLegible("death");
    die();
    EXPECT_EQ(Record().difficulty, 2) << "nobody answered";

    Down();
    Accept();
    RunSeconds(1.2f);
    ExpectLegible("death_question");
    Back();
    EXPECT_FALSE(Reaches("IntroCutscene", 25)) << "the countdown has stopped";
    Touch(1);
    // The button of the question is tapped a fifth of the way across, which confirms: the
    // difficulty drops from 2 to 1.
    Touch(6000, 0.2f);
    ASSERT_TRUE(Reaches("IntroCutscene"));
    EXPECT_EQ(Record().difficulty, 1);
    // The 7 coins are gone, as the record was read again from the save.
    EXPECT_EQ(Record().coins, 0);
}

// The death screen takes a save up again only where the main menu's Continue would, and says so as it does.
TEST_F(MainMenuTest, TheDeathScreenRefusesASaveThatCannotBeContinuedAndKeepsIt) {
    const std::function<void(PersData&)> spoilt[] = {
        [](PersData& record) { record.currentScene = "ShoruBattle"; },
        [](PersData& record) { record.version = 4; },
    };
    for (const auto& spoil : spoilt) {
        WriteStory(0, [](PersData&) {});
        BootToTitle();
        Choose({CONTINUE, 0});
        ASSERT_TRUE(Reaches("IntroCutscene", 25));
        // The save is spoilt while its level is running, so the death screen meets a file that was
        // good when the game began.
        WriteStory(0, spoil);
        const std::optional<std::string> kept = Storage::Read("/saveslot0.dat");

        World::LoadSceneNow("DeathScreen");
        RunSeconds(1.2f);
        Accept();
        ASSERT_TRUE(Reaches("MainMenuScene"));
        // Both kinds of damage, an unknown scene and another version, give the same notice, and
        // the file stays as it was.
        EXPECT_EQ(Notice(), "This save cannot be continued: this version has no such place.");
        EXPECT_EQ(Storage::Read("/saveslot0.dat"), kept);
    }
}

TEST_F(MainMenuTest, TheDeathScreenClosesUpOnEasy) {
    WriteStory(0, [](PersData& record) { record.difficulty = 1; });
    BootToTitle();
    Choose({CONTINUE, 0});
    ASSERT_TRUE(Reaches("IntroCutscene", 25));
    const auto windowHeight = [] {
        // The window is the parent of the Continue line, so its height tells how many rows it
        // makes room for.
        return World::Find("Continue")->Parent()->GetComponent<RectTransform>()->Size().y;
    };

    World::LoadSceneNow("DeathScreen");
    RunFrames(2);
    const float withTwoLines = windowHeight();
    Accept();
    ASSERT_TRUE(Reaches("IntroCutscene"));

    // Changed in the running record, which is enough for the death screen to leave out the line
    // for an easier game.
    Record().difficulty = 0;
    World::LoadSceneNow("DeathScreen");
    RunFrames(2);
    const float row = World::Find("Continue")->GetComponent<RectTransform>()->Size().y;
    // Exactly one row less, measured by the height of the Continue row that is left.
    EXPECT_EQ(windowHeight(), withTwoLines - row) << "no empty row where the easier line was";
    RunSeconds(1.2f);
    ExpectLegible("death_easy");
}

TEST_F(MainMenuTest, EveryPanelIsLegibleInBothLanguages) {
    WriteStory(0, [](PersData& record) {
        record.SetNumOfPlayers(2);
        record.SetClass(CharClass::Archer);
        record.player2Data->SetClass(CharClass::Rogue);
        record.difficulty = 1;
        record.gameDonePercentage = 19;
    });
    WriteStory(1, [](PersData& record) { record.version = 4; });
    // English has to come first: it goes through the language page, which appears only on a first
    // start. Russian is then stored as an option before its boot.
    for (const std::string language : {"en", "ru"}) {
        const auto look = [&](const std::string& panel, int lines = 1) {
            // With several lines the same panel is checked once per line, and the cursor moves on
            // after each check, so the options, for example, are looked at seven times.
            for (int i = 0; i < lines; ++i) {
                ExpectLegible(language + "_" + panel);
                if (lines > 1) Down();
            }
        };
        if (language == "en") {
            Boot();
            PressStart();
            look("language");
            Accept();
        } else {
            Persistence::GetGameOptions().Language = 1;
            Persistence::Instance->SaveOptions();
            Boot();
            RunSeconds(1);
            look("start");
            PressStart();
        }
        look("title");
        for (const auto& [line, lines] : {std::pair{FUN, 2}, {ARENA, 2}, {OPTIONS, 7}, {ADVENTURE, 3}}) {
            Choose({line});
            look(fmt::format("list{}", line), lines);
            Back();
        }
        // Slot 0 holds a game for two, so continuing it shows the page that waits for player 2
        // instead of loading.
        Choose({CONTINUE, 0});
        look("join");
        Back();
        Back();
        Choose({NEW_GAME, 0});
        look("overwrite", 2);
        Back();
        // Slot 1 is of another version and brings up the question with the longer message.
        Choose({1});
        look("overwrite_other_version");
        Back();
        Back();
        Choose({ADVENTURE, 2});
        look("adventure_slots");
        Back();
        Choose({1});
        look("story_slots");
        Back();
        Choose({2, 0});
        look("difficulty", 3);
        Accept();
        look("speed");
        Accept();
        look("players");
        Choose({1});
        RunSeconds(1.2f);
        look("heroes_waiting");
        JoinSecond();
        for (int i = 0; i < 4; ++i) {
            Right();
            RunSeconds(0.6f);
            look("heroes");
        }
    }
}

TEST_F(MainMenuTest, PlayerTwoIsToldWhatToPressAndWithWhat) {
    const struct {
        Device first;
        int language;
        const char* prompt;
    } cases[] = {
        {Device::Keyboard, 0, "Player 2: press Start on a gamepad"},
        {Device::Pad, 0, "Player 2: press Start on a gamepad or Enter on the keyboard"},
        {Device::Pad, 1, "Игрок 2: нажмите Start на геймпаде или Enter на клавиатуре"},
    };
    for (const auto& [first, language, prompt] : cases) {
        SCOPED_TRACE(prompt);
        device = first;
        // Before the first boot there is no instance, and the language is picked on the language
        // page. Later turns find a stored one and have to change and save it, since that page no
        // longer appears.
        if (Persistence::Instance) {
            Persistence::GetGameOptions().Language = language;
            Persistence::Instance->SaveOptions();
        }
        BootToTitle(language);
        Choose({NEW_GAME, 0});
        GoToHeroes(0, 2);
        EXPECT_EQ(Join()->GetComponent<Text>()->text, prompt);
        ExpectLegible(fmt::format("join_{}", prompt));
        // One step back from the heroes leads to the number of players. The next turn boots again
        // from wherever this one ends.
        Back();
        RunSeconds(1.2f);
        EXPECT_EQ(Mode(), MMMode::CharSelect0) << "Back leaves the heroes while player 2 is awaited";
    }
    // The keyboard that player 1 has left is player 2's.
    Choose({1});
    RunSeconds(1.2f);
    VirtualKeyboard::Tap("Return");
    RunFrames(4);
    // In the last case player 1 uses a pad, so Return on the free keyboard joins player 2, and the
    // prompt disappears.
    EXPECT_TRUE(MyActionInput::IsPlayerKeyboard(1));
    EXPECT_FALSE(Join()->ActiveSelf());
}

TEST_F(MainMenuTest, RandomKeysAndClicksAlwaysLeaveAWayBackToTheTitle) {
    WriteStory(1, [](PersData& record) {
        record.SetNumOfPlayers(2);
        record.player2Data->SetClass(CharClass::Mage);
        record.currentScene = "EndingCutscene";
    });
    const char* const keys[] = {"Return", "Space", "Backspace", "Escape", "W", "S", "S", "A", "D"};
    // A fixed seed repeats the same presses in every run. The numbers are reduced with a plain
    // remainder, as the standard distributions may differ between libraries.
    std::mt19937 dice(8);
    const auto roll = [&](size_t count) { return static_cast<int>(dice() % count); };
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        BootToTitle();
        const auto inMenu = [] { return World::SceneName() == "MainMenuScene"; };
        // The rounds grow from 40 actions to 260 in the twelfth, and end early once a choice has
        // led out of the menu.
        for (int i = 0; i < 40 + 20 * round && inMenu(); ++i) {
            // Of ten rolls, six tap a key, three click and one uses the second pad. S is in the
            // list of keys twice and so comes up twice as often as the others.
            if (const int action = roll(10); action < 6) {
                VirtualKeyboard::Tap(keys[roll(std::size(keys))]);
            } else if (action < 9) {
                // Anywhere in the left half of the screen: x goes up to 49 percent, y to 99.
                VirtualMouse::Click(Screen::Size() * Vec2(roll(50), roll(100)) / 100.f);
            } else {
                secondPad->Tap(roll(2) ? PadElement::Start : PadElement::DPadLeft);
            }
            RunFrames(1 + roll(6));
        }
        // Time for a scene that was just chosen to load, so that the checks below see where the
        // round ended.
        RunSeconds(3);
        // Whoever pressed Start first leads the menu, perhaps on the second pad.
        const auto tap = [&](const char* key, PadElement button) {
            const bool keyboard =
                MyActionInput::IsPlayerKeyboard(0) || !MyActionInput::PlayerHasController(0);
            keyboard ? VirtualKeyboard::Tap(key) : secondPad->Tap(button);
            RunFrames(4);
        };
        // At most twelve tries, each a step back, or Start on the start screen. A round passes if
        // it led into a game or if the title can be reached again.
        for (int i = 0; i < 12 && inMenu() && Mode() != MMMode::Title; ++i) {
            if (Mode() == MMMode::FunModes && Menu().menuPosition != 0)
                tap("Down Arrow", PadElement::DPadDown);
            Mode() == MMMode::Initial ? tap("Return", PadElement::Start) : tap("Backspace", PadElement::B);
            RunSeconds(1.2f);
        }
        EXPECT_TRUE(!inMenu() || Mode() == MMMode::Title) << EnumName(Mode());
    }
}

TEST_F(MainMenuTest, TheHeroesStillAnswerOnceAPadComesBackOrThePointerHasPassed) {
    device = Device::Pad;
    BootToTitle();
    Choose({NEW_GAME, 0});
    GoToHeroes(0, 1);
    pad->Unplug();
    RunFrames(3);
    pad->Plug();
    // The same pad, plugged in again, must still steer player 1: one step from the Warrior to the
    // Archer.
    Right();
    EXPECT_EQ(Menu().ClassOf(0), CharClass::Archer);

    device = Device::Keyboard;
    BootToTitle();
    Choose({NEW_GAME, 0});
    GoToHeroes(0, 1);
    // Moving onto a hero selects him without a click. The pointer then rests there while Right
    // goes on to the Mage, so it may count only on arriving, not for as long as it stays.
    VirtualMouse::MoveTo(PlaceOf(*ShownButton(2)));
    RunFrames(3);
    EXPECT_EQ(Menu().ClassOf(0), CharClass::Rogue);
    Right();
    EXPECT_EQ(Menu().ClassOf(0), CharClass::Mage) << "a pointer that stays on a hero does not take him back";
    Accept();
    EXPECT_TRUE(Reaches("IntroCutscene"));
}

/// Held for a while, each key is one press: one page back, and nothing where Back has nothing to do.
TEST_F(MainMenuTest, EscapeLeadsAKeyboardPlayerBackAsBackspaceDoes) {
    for (const char* const key : {"Backspace", "Escape"}) {
        SCOPED_TRACE(key);
        const auto back = [&](MMMode expected) {
            // Held for half a second: a key that repeated would go back more than one page and
            // miss the expected one.
            VirtualKeyboard::Press(key);
            RunSeconds(0.5f);
            VirtualKeyboard::Release(key);
            RunSeconds(1.2f);
            EXPECT_EQ(Mode(), expected);
        };
        // Without stored options the language page appears again, so both keys are tried from a
        // first start. Back has nowhere to go on that page.
        Storage::Delete(Persistence::GetOptionsSavePath());
        Boot();
        PressStart();
        ASSERT_EQ(Mode(), MMMode::LangSelect);
        back(MMMode::LangSelect);
        Accept();
        for (const auto& [line, page] : {std::pair{CONTINUE, MMMode::Load},
                                         {NEW_GAME, MMMode::NewGame},
                                         {ADVENTURE, MMMode::AdventureModeSelect},
                                         {FUN, MMMode::FunModes},
                                         {ARENA, MMMode::ArenaModeSelect},
                                         {OPTIONS, MMMode::Options}}) {
            Choose({line});
            ASSERT_EQ(Mode(), page);
            back(MMMode::Title);
        }
        Choose({NEW_GAME, 0});
        ASSERT_EQ(Mode(), MMMode::CharSelectDifficulty);
        back(MMMode::NewGame);
        back(MMMode::Title);
        // From the title back leads to the start screen, and a second press there changes nothing.
        back(MMMode::Initial);
        back(MMMode::Initial);
    }
}

/// On a laptop with a touch screen one stray tap gives player 1 the touch controls.
TEST_F(MainMenuTest, AStrayTouchLeavesTheKeyboardAndTheMouseAWayBackToTheStartScreen) {
    const std::function<void()> wayBack[] = {
        [] { VirtualKeyboard::Tap("Escape"); },
        [] { VirtualKeyboard::Tap("Backspace"); },
        [this] {
            // Pressed and released two frames apart, so the menu sees the button down before it
            // comes up. This needs the fixture's RunFrames, hence the capture.
            VirtualMouse::Set(MouseButton::Right, true);
            RunFrames(2);
            VirtualMouse::Set(MouseButton::Right, false);
        },
    };
    for (size_t way = 0; way < std::size(wayBack); ++way) {
        SCOPED_TRACE(way);
        device = Device::Touch;
        BootToTitle();
        ASSERT_TRUE(MyActionInput::IsPlayerTouch(0));
        // Player 1 counts as a touch player here, yet a click of the mouse must still open the
        // options.
        VirtualMouse::Click(PlaceOf(*ShownButton(OPTIONS)));
        RunFrames(4);
        ASSERT_EQ(Mode(), MMMode::Options);
        // Two steps: from the options to the title, and from there to the start screen.
        for (int press = 0; press < 2; ++press) {
            wayBack[way]();
            RunSeconds(1.2f);
        }
        ASSERT_EQ(Mode(), MMMode::Initial);

        // The start screen is anybody's again.
        device = way % 2 == 0 ? Device::Keyboard : Device::Touch;
        PressStart();
        EXPECT_EQ(Mode(), MMMode::Title);
        EXPECT_EQ(MyActionInput::IsPlayerKeyboard(0), device == Device::Keyboard);
    }
}

/// Back from the fire is one step, to the number of players; what was chosen before it still holds.
TEST_F(MainMenuTest, BackFromTheHeroesStepsToThePlayerCountAndKeepsTheDifficulty) {
    BootToTitle();
    Choose({NEW_GAME, 0});
    GoToHeroes(2, 2);
    ASSERT_EQ(Mode(), MMMode::CharSelect1);
    for (const char* const key : {"Escape", "Backspace"}) {
        VirtualKeyboard::Tap(key);
        RunSeconds(1.2f);
        ASSERT_EQ(Mode(), MMMode::CharSelect0) << key;
        // Two players again, which leads straight back to the heroes without asking for difficulty
        // or speed.
        Choose({1});
        RunSeconds(1.2f);
        ASSERT_EQ(Mode(), MMMode::CharSelect1) << key;
    }
    Back();
    RunSeconds(1.2f);
    Choose({0});
    RunSeconds(1.2f);
    Accept();
    ASSERT_TRUE(Reaches("IntroCutscene"));
    // The difficulty was chosen once, before all the steps back, and must still hold, while the
    // number of players is the one chosen last.
    EXPECT_EQ(Record().difficulty, 2);
    EXPECT_EQ(Persistence::GetNumPlayers(), 1);
}

TEST_F(MainMenuTest, ButtonsOfNoLineAreIgnored) {
    // Hands the screen a button straight to its handlers, entering it before clicking, as a
    // pointer would. The screen is a template parameter so that the menu and the death screen
    // share the helper.
    const auto press = [this](auto& screen, std::initializer_list<int> numbers) {
        const Ref<ZubButton> button = World::CreateObject("Stray")->AddComponent<ZubButton>();
        for (const int number : numbers) {
            button->buttonNumber = number;
            screen.OnBtnEnter({button});
            screen.OnBtnClick({button});
        }
        RunFrames(2);
    };
    BootToTitle();
    // The title's lines are 0 to 6, and 499 is just below the accept button.
    press(Menu(), {-1, 8, 499});
    EXPECT_EQ(Mode(), MMMode::Title);
    Choose({NEW_GAME, 0, 0});
    Accept();
    press(Menu(), {-1, 2, 7});
    EXPECT_EQ(Mode(), MMMode::CharSelect0);
    EXPECT_EQ(Menu().menuPosition, 0);
    Choose({0});
    RunSeconds(1.2f);
    // The heroes are 0 to 3, so 4 is the first without a hero, and the Warrior must stay chosen.
    press(Menu(), {-1, 4, 99});
    EXPECT_EQ(Menu().ClassOf(0), CharClass::Warrior);
    Accept();
    ASSERT_TRUE(Reaches("IntroCutscene"));

    // On the easy difficulty there is no line to lower it.
    World::LoadSceneNow("DeathScreen");
    RunFrames(2);
    // Here 1 would be the line for an easier game and 6000 the button of its question. If either
    // were taken, the countdown would stop and the level would not come back by itself.
    press(*World::FindComponent<LS_DeathScreen>(), {-1, 1, 2, 6000});
    EXPECT_TRUE(Reaches("IntroCutscene", 25)) << "the countdown goes on";
    EXPECT_EQ(Record().difficulty, 0);
}

}  // namespace
