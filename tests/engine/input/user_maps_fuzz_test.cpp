#include "engine/input/user_maps.h"

#include <filesystem>
#include <fstream>

#include "engine/base/random.h"
#include "engine/input/input_config.h"
#include "engine/input/input_player.h"
#include "support/game_test.h"

namespace {

using UserMapsFuzzTest = GameTest;

constexpr ControllerType TYPES[] = {ControllerType::Keyboard, ControllerType::Joystick};

/// Some of each form that the game writes.
constexpr std::string_view CHANGED = R"(Player 1 Keyboard:
  Horizontal: [D, {element: A, scale: -1, deadZone: 0}]
  Jump: [Q, "'"]
Player 2 Joystick:
  Vertical: [{element: Left Stick Y, scale: 1, deadZone: 0.2}]
  Attack: [A, Right Stick Y -]
)";

/// What the players hold once the file has been read, in the form it would be written again.
std::vector<std::string> LoadedMaps(const std::string& file) {
    // Not through Storage, which waits for the disk; and made anew, since a file cut short is flushed.
    const std::string path = Storage::Folder() + "/keymaps.yaml";
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << file;
    std::array<InputPlayer, 2> players{{{0, "Player 1"}, {1, "Player 2"}}};
    UserMaps::Load(players);
    std::vector<std::string> maps;
    for (const InputPlayer& player : players) {
        for (const ControllerType type : TYPES)
            maps.push_back(InputConfig::Get().WriteMap(player.Map(type), ""));
    }
    return maps;
}

/// Most telling under the sanitizers. Whatever is read must be a map that the game can write and read back.
TEST_F(UserMapsFuzzTest, ADamagedFileGivesTheDefaultsOrMapsThatCanBeKept) {
    const std::vector<std::string> defaults = LoadedMaps("");
    ASSERT_NE(LoadedMaps(std::string(CHANGED)), defaults);
    for (size_t length = 0; length < CHANGED.size(); ++length)
        LoadedMaps(std::string(CHANGED.substr(0, length)));

    // The characters that mean something to YAML get further than random ones.
    constexpr std::string_view SIGNS = "&*!|>[]{}:,-?#%@`'\"\\ \t\n0123456789";
    constexpr int ROUNDS = 5000;
    RandomGenerator random(16);
    int accepted = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::string damaged(CHANGED);
        for (int changes = random.Range(1, 5); changes > 0; --changes) {
            const size_t at = random.Range(0, static_cast<int>(damaged.size()));
            const char sign = round % 2 == 0 ? SIGNS[random.Range(0, static_cast<int>(SIGNS.size()))]
                                             : static_cast<char>(random.Range(0, 256));
            switch (random.Range(0, 3)) {
                case 0: damaged[at] = sign; break;
                case 1: damaged.insert(at, 1, sign); break;
                default: damaged.erase(at, 1);
            }
        }
        const std::vector<std::string> maps = LoadedMaps(damaged);
        if (maps == defaults) continue;
        ++accepted;
        for (size_t i = 0; i < maps.size(); ++i) {
            const ContentNode written = ContentNode::Parse(maps[i], "written.yaml");
            const ControllerType type = TYPES[i % 2];
            ASSERT_EQ(InputConfig::Get().WriteMap(InputConfig::Get().ReadMap(written, type), ""), maps[i])
                << damaged;
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, ROUNDS);
}

/// Small files that would take all memory or all the stack if read as they ask.
TEST_F(UserMapsFuzzTest, AHostileFileGivesTheDefaults) {
    std::string aliases = "a0: &a0 [Q, Q, Q, Q, Q, Q, Q, Q, Q, Q]\n";
    for (int level = 1; level < 9; ++level) {
        aliases += fmt::format("a{}: &a{} [{}]\n", level, level,
                               fmt::join(std::vector(10, fmt::format("*a{}", level - 1)), ", "));
    }
    const std::string hostile[] = {
        aliases + "Player 1 Keyboard: {Jump: *a8}\n",
        "Player 1 Keyboard: {Jump: " + std::string(100'000, '[') + "\n",
        "Player 1 Keyboard: {Jump: " + std::string(100'000, '{') + "\n",
    };
    const std::vector<std::string> defaults = LoadedMaps("");
    for (const std::string& file : hostile) EXPECT_EQ(LoadedMaps(file), defaults) << file.substr(0, 60);
}

}  // namespace
