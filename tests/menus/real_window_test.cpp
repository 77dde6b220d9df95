#include <gtest/gtest.h>

#include "core/save/save_format.h"
#include "engine/platform/storage.h"
#include "support/process.h"
#include "support/x_server.h"

namespace {

/// The real program on an X server of its own. Each key waits for its answer in the game's log, so the speed
/// of the machine does not matter.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        x.emplace(std::vector<std::string>{"-screen", "0", "1280x720x24"});
        ASSERT_FALSE(x->Display().empty());
    }

    static std::string GameLog() { return Storage::Read("game.log").value_or(""); }
    static bool Logged(const std::string& text, size_t from = 0) {
        return GameLog().find(text, from) != std::string::npos;
    }

    void StartGame() {
        game.reset();
        game.emplace(
            std::vector<std::string>{"env", x->Display(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                     BuiltProgram("greenward"), "--verbose", "--data-dir", Storage::Folder()},
            "game.log");
        ASSERT_TRUE(Eventually([] { return Logged("Input controllers were reset"); }));
        // Without a window manager the keyboard follows the pointer.
        Xdotool({"mousemove", "640", "360"});
    }
    void Xdotool(std::vector<std::string> command) { EXPECT_TRUE(x->Xdotool(std::move(command))); }
    /// Keys, each with what the game logs when it has acted on it.
    void Type(std::initializer_list<std::pair<const char*, const char*>> steps) {
        for (const auto& [key, answer] : steps) {
            const size_t before = GameLog().size();
            Xdotool({"key", key});
            ASSERT_TRUE(Eventually([&] { return Logged(answer, before); })) << answer << "\n" << GameLog();
        }
    }

    Storage::Throwaway storage;
    std::optional<XServer> x;
    std::optional<Process> game;
};

TEST_F(RealWindow, TheFirstStartLeadsToASaveThatTheSecondContinues) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(Type({{"Return", "menu: LangSelect 0"},
                                  {"Return", "menu: Title 0"},
                                  {"Down", "menu: Title 1"},
                                  {"Return", "menu: NewGame 0"},
                                  {"Down", "menu: NewGame 1"},
                                  {"Return", "menu: CharSelectDifficulty 0"},
                                  {"Down", "menu: CharSelectDifficulty 1"},
                                  {"Return", "menu: SpeedSelect"},
                                  {"Return", "menu: CharSelect0"},
                                  {"Return", "menu: CharSelect1"},
                                  {"Right", "heroes Archer"},
                                  {"Right", "heroes Rogue"},
                                  {"Left", "heroes Archer"},
                                  {"Return", "Saving IntroCutscene"}}));
    ASSERT_TRUE(Eventually([] { return Storage::Exists("/saveslot1.dat"); }));
    const auto record = SaveFormat::ReadRecord(*Storage::Read("/saveslot1.dat"));
    EXPECT_EQ(record->difficulty, 1);
    EXPECT_EQ(record->charClass, CharClass::Archer);

    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(
        Type({{"Return", "menu: Title 0"}, {"Return", "menu: Load 0"}, {"Down", "menu: Load 1"}}));
    // Continuing shows in the next save, which the tutorial writes once the introduction has been skipped.
    EXPECT_TRUE(Eventually([this] {
        Xdotool({"key", "--delay", "200", "Return"});
        return Logged("Saving Tutorial to 1 slot");
    }));
    EXPECT_FALSE(Logged("error")) << GameLog();
}

}  // namespace
