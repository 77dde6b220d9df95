#include <gtest/gtest.h>

#include <thread>

#include "core/save/save_format.h"
#include "engine/platform/storage.h"
#include "support/process.h"

using namespace std::chrono_literals;

namespace {

/// The real program on an X server of its own. It runs by the wall clock, so the test waits for what it can
/// observe and otherwise repeats keys that do no harm.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24"},
                       "display");
        ASSERT_TRUE(Eventually([] { return Storage::Read("display").value_or("").ends_with('\n'); }));
        display = "DISPLAY=:" + std::to_string(std::stoi(*Storage::Read("display")));
    }

    static bool Eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }
    static bool Logged(const std::string& text) {
        return Storage::Read("game.log").value_or("").find(text) != std::string::npos;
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
    void Type(const char* key) {
        Xdotool({"key", key});
        std::this_thread::sleep_for(300ms);
    }
    /// Until the text is in the game's log.
    bool Repeat(const char* key, const std::string& text) {
        return Eventually([&] {
            if (!Logged(text)) Type(key);
            return Logged(text);
        });
    }

    Storage::Throwaway storage;
    std::string display;
    std::optional<Process> server, game;
};

TEST_F(RealWindow, TheFirstStartLeadsToASaveThatTheSecondContinues) {
    StartGame();
    // Return alone passes the press-start screen and the language, and ends on the first empty slot.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Repeat("Return", "Assigned Keyboard"));
        std::this_thread::sleep_for(3s);
        for (int press = 0; press < 3; ++press) Type("Return");
    }
    for (const char* key : {"BackSpace", "Down", "Return", "Down", "Return", "Down"}) Type(key);
    ASSERT_TRUE(Repeat("Return", "Saving IntroCutscene"));
    ASSERT_TRUE(Eventually([] { return Storage::Exists("/saveslot1.dat"); }));
    EXPECT_EQ(SaveFormat::ReadRecord(*Storage::Read("/saveslot1.dat"))->difficulty, 1);

    // Continuing shows in the next save, which the tutorial writes once the introduction has been skipped.
    StartGame();
    ASSERT_TRUE(Repeat("Return", "Assigned Keyboard"));
    std::this_thread::sleep_for(3s);
    for (int press = 0; press < 6; ++press) Type("Return");
    Type("Down");
    EXPECT_TRUE(Repeat("Return", "Saving Tutorial to 1 slot"));
    EXPECT_FALSE(Logged("error")) << *Storage::Read("game.log");
}

}  // namespace
