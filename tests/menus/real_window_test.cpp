#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "core/save/save_format.h"
#include "engine/platform/storage.h"
#include "support/process.h"

using namespace std::chrono_literals;

namespace {

/// The real program on an X server of its own. Each key waits for its answer in the game's log, so the speed
/// of the machine does not matter.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"},
            "display");
        // It complains of every display that is taken before it prints the number of its own.
        ASSERT_TRUE(Eventually([this] {
            const std::string output = Storage::Read("display").value_or("");
            std::smatch number;
            if (!std::regex_search(output, number, std::regex("(?:^|\n)([0-9]+)\n"))) return false;
            display = "DISPLAY=:" + number.str(1);
            return true;
        }));
    }

    static bool Eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }
    static std::string GameLog() { return Storage::Read("game.log").value_or(""); }
    static bool Logged(const std::string& text, size_t from = 0) {
        return GameLog().find(text, from) != std::string::npos;
    }

    void StartGame() {
        game.reset();
        game.emplace(std::vector<std::string>{"env", display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                              BuiltProgram("greenward"), "--data-dir", Storage::Folder()},
                     "game.log");
        ASSERT_TRUE(Eventually([] { return Logged("Input controllers were reset"); }));
        // Without a window manager the keyboard follows the pointer.
        Xdotool({"mousemove", "640", "360"});
    }
    void Xdotool(std::vector<std::string> command) {
        command.insert(command.begin(), {"env", display, "xdotool"});
        EXPECT_EQ(Process(command, "xdotool.log").Wait(), EXIT_SUCCESS);
    }
    /// Keys, each with what the game logs when it has acted on it.
    void Type(std::initializer_list<std::pair<const char*, const char*>> steps) {
        for (const auto& [key, answer] : steps) {
            const size_t before = GameLog().size();
            Xdotool({"key", key});
            ASSERT_TRUE(Eventually([&] { return Logged(answer, before); })) << answer << "\n" << GameLog();
        }
    }

    Storage::Throwaway storage;
    std::string display;
    std::optional<Process> server, game;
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
