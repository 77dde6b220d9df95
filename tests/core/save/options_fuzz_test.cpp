#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/save/save_format.h"
#include "engine/base/random.h"

namespace {

bool Within(auto value, auto lowest, auto highest) {
    return value >= lowest && value <= highest;
}

/// Reads a file as the game does; throws for one that it refuses, and fails the test for options that it
/// would take out of range.
using Reader = std::function<void(const std::string&)>;

void ReadOptions(const std::string& stream) {
    const GameOptions options = SaveFormat::ReadOptions(stream);
    for (const int volume : {options.MasterVolume, options.VoiceVolume, options.MusicVolume}) {
        EXPECT_TRUE(Within(volume, 0, GameOptions::MAX_VOLUME)) << volume;
    }
    EXPECT_TRUE(Within(options.Language, 0, 1)) << options.Language;
    EXPECT_TRUE(Within(options.GameSpeed, GameOptions::MIN_GAME_SPEED, GameOptions::MAX_GAME_SPEED));
    EXPECT_EQ(SaveFormat::Write(SaveFormat::ReadOptions(SaveFormat::Write(options))),
              SaveFormat::Write(options));
}

void ReadNumbers(const std::string& stream) {
    const GameOptionsExt::Values values = SaveFormat::ReadNumbers(stream);
    const GameOptionsExt options = GameOptionsExt::From(values);
    EXPECT_TRUE(Within(options.doubletapInterval, 0.12f, 0.51f)) << options.doubletapInterval;
    EXPECT_TRUE(Within(options.scale, 0.69f, 1.01f)) << options.scale;
    EXPECT_TRUE(Within(options.touchScale, 0.49f, 2.01f)) << options.touchScale;
    EXPECT_TRUE(Within(options.videoFilter, 0, 3) && Within(options.stickType, 0, 1) &&
                Within(options.haptics, 0, 1));
    // Other keys are kept as they were read, whatever they hold, and so must be written again.
    GameOptionsExt::Values kept = values;
    options.StoreIn(kept);
    const std::string written = SaveFormat::Write(kept);
    EXPECT_EQ(SaveFormat::Write(SaveFormat::ReadNumbers(written)), written);
}

void ReadStrings(const std::string& stream) {
    const std::string written = SaveFormat::Write(SaveFormat::ReadStrings(stream));
    EXPECT_EQ(SaveFormat::Write(SaveFormat::ReadStrings(written)), written);
}

/// Most telling under the sanitizers. Any exception but a refusal fails the test.
TEST(OptionsFuzz, ADamagedOptionsFileIsRefusedOrGivesOptionsInRange) {
    const std::tuple<const char*, std::string, Reader> files[] = {
        {"options", SaveFormat::Write(GameOptions{.MasterVolume = 40, .Language = 1, .GameSpeed = 95}),
         ReadOptions},
        {"numbers",
         SaveFormat::Write(GameOptionsExt::Values{
             {"DoubleTapInterval", 0.3f}, {"VideoFilter", 2}, {"Scale", 0.85f}, {"Other", -4}}),
         ReadNumbers},
        {"strings", SaveFormat::Write(SaveFormat::StringValues{{"Name", "Ijmer"}, {"", "empty"}}),
         ReadStrings},
    };
    RandomGenerator random(12);
    for (const auto& [name, file, read] : files) {
        SCOPED_TRACE(name);
        read(file);
        for (size_t length = 0; length < file.size(); ++length) {
            EXPECT_THROW(read(file.substr(0, length)), nrbf::FormatError) << length;
        }

        constexpr int ROUNDS = 5000;
        int accepted = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            std::string damaged = file;
            for (int changes = random.Range(1, 4); changes > 0; --changes) {
                // Small values are record tags, ids and lengths, and so get further than random ones.
                const int value = random.Range(0, round % 2 == 0 ? 18 : 256);
                damaged[random.Range(0, static_cast<int>(file.size()))] = static_cast<char>(value);
            }
            try {
                read(damaged);
                ++accepted;
            } catch (const nrbf::FormatError&) {
            }
        }
        EXPECT_GT(accepted, 0);
        EXPECT_LT(accepted, ROUNDS);
    }
}

}  // namespace
