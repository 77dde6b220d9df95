/*
 * Runs the built game, lab and cooker as separate processes and checks their exit codes, their
 * output and the files they leave. Each test opens a throwaway storage folder, writes or copies
 * content into it and starts the program with its output going to "log" there. That file is read
 * only after Wait has returned, when the output is complete. The first two tests expect a failed
 * start with a message that names the cause; the third runs the cooker twice over one folder and
 * compares the results.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/folders.h"
#include "engine/platform/storage.h"
#include "engine/resources/content_cooked.h"
#include "support/process.h"

namespace {

/// The game's own tables, which either program reads before anything else of the content.
void CopyTables(const std::string& folder) {
    for (const char* table : {"enemy_packs", "missions", "weapons"}) {
        const std::string file = std::string("tables/") + table + ".yaml";
        std::ostringstream text;
        // Copies the whole file through the stream buffer, so the line numbers that the
        // faulty-table test expects are those of the source table.
        text << std::ifstream(SourceFolder() + "/content/" + file).rdbuf();
        Storage::Write(folder + "/" + file, text.str());
    }
}

TEST(RealPrograms, SayPlainlyWhyTheyCannotRun) {
    const Storage::Throwaway storage;
    Storage::Write("content/layers.yaml", "Default: []");
    CopyTables("content");
    // The misspelt field stands on the second line, hence the ":2:" in the message expected below.
    Storage::Write("content/scenes/Bad.yaml", "name: Root\nCamera: {Sise: 3}");
    Storage::Write("content/scenes/Empty.yaml", "");
    const std::string game = BuiltProgram("greenward");
    // Entries of the form NAME=value before the program are read by env, which is put in front of
    // the command below, and not by the program itself.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{game}, "no display was found"},
        {{"SDL_VIDEODRIVER=offscreen", "MESA_GLES_VERSION_OVERRIDE=2.0", game}, "offers no OpenGL ES 3"},
        {{game, "--content", "/nowhere"}, "the content folder /nowhere is missing"},
        {{game, "--scene", "Atlantis"}, "there is no scene called Atlantis"},
        {{game, "--data-dir", ""}, "--data-dir: an empty name is no folder"},
        {{game, "--sene", "Yard"}, "--sene"},
        {{BuiltProgram("greenward-lab"), "--content", Storage::Folder() + "/content", "validate", "Bad"},
         "scenes/Bad.yaml:2: Sise: Camera has no such field"},
        {{BuiltProgram("greenward-lab"), "--content", Storage::Folder() + "/content", "validate", "Empty"},
         "scenes/Empty.yaml:1: the scene is empty"},
        {{BuiltProgram("greenward-lab"), "autoplay", "--from", "Yard", "--until", "Tavern", "--level",
          "2147483647"},
         "--level expects 0 to 100000"},
        {{BuiltProgram("greenward-lab"), "bench", "--enemies", "12", "Yard"},
         "'Yard' is not a number of enemies; name the scenes before the option"},
        {{BuiltProgram("greenward-lab"), "bench", "kits/level"}, "none of the scenes named is played"},
    };
    // Taken by value, since the cases are const and the command is extended here.
    for (auto [command, message] : cases) {
        // With -i the program inherits no variable, so the display of the machine running the
        // tests stays unknown to it; the first case depends on that. HOME points into the
        // throwaway folder. A program that hangs is ended after 60 seconds, and timeout then exits
        // with 124, which is not EXIT_FAILURE and so fails the check.
        command.insert(command.begin(), {"timeout", "60", "env", "-i", "HOME=" + Storage::Folder()});
        EXPECT_EQ(Process(command, "log").Wait(), EXIT_FAILURE) << message;
        EXPECT_THAT(*Storage::Read("log"), testing::HasSubstr(message));
    }
}

// Nothing is set up on a faulty table: the start stops at it, with the one line that says where it is wrong.
TEST(RealPrograms, StopAtTheStartOnAMissingOrFaultyTable) {
    const Storage::Throwaway storage;
    CopyTables("faulty");
    std::string weapons = *Storage::Read("faulty/tables/weapons.yaml");
    // Changes the first match only. Both texts are 16 characters long and hold no line break, so
    // the fault stays on the line named below. Were the text no longer in the table, find would
    // give npos and replace would throw.
    weapons.replace(weapons.find("handling: sword,"), 16, "handling: swrod,");
    Storage::Write("faulty/tables/weapons.yaml", weapons);
    CopyTables("missing");
    std::filesystem::remove(Storage::Folder() + "/missing/tables/missions.yaml");
    const std::pair<const char*, const char*> cases[] = {
        {"faulty", "tables/weapons.yaml:42: handling: expected one of the handlings at the top of the file"},
        {"missing", "tables/missions.yaml is missing"},
    };
    for (const auto& [content, message] : cases) {
        // Both programs must stop with the same words, so each faulty folder is tried with each of
        // them.
        for (const std::vector<std::string>& program : {std::vector<std::string>{BuiltProgram("greenward")},
                                                        {BuiltProgram("greenward-lab"), "validate"}}) {
            std::vector<std::string> command = program;
            // The option goes right after the program and before a subcommand: "greenward-lab
            // validate" becomes "greenward-lab --content <folder> validate". This must come before
            // the next insertion, after which position 1 would be timeout's "60".
            command.insert(command.begin() + 1, {"--content", Storage::Folder() + "/" + content});
            command.insert(command.begin(), {"timeout", "60", "env", "-i", "HOME=" + Storage::Folder()});
            SCOPED_TRACE(program[0] + " " + message);
            EXPECT_EQ(Process(command, "log").Wait(), EXIT_FAILURE);
            // Compares the whole log, so one further line of output would fail the test too.
            EXPECT_EQ(*Storage::Read("log"), std::string("error: ") + message + "\n");
        }
    }
}

TEST(RealPrograms, TheCookerSkipsBrokenFilesAndRedoesOnlyWhatChanged) {
    namespace fs = std::filesystem;
    const Storage::Throwaway storage;
    Storage::Write("content/scenes/Yard.yaml", "name: Yard\nchildren: []");
    Storage::Write("content/models/crates.set.yaml", "crate: {parts: []}");
    Storage::Write("content/scenes/Bad.yaml", "name: Root\nchildren: [{name: A]");
    // A cooked file without a source, which the first run has to remove.
    Storage::Write("cooked/scenes/Gone.yaml.cooked", "stood for a file that is gone");
    const std::string folder = Storage::Folder();
    const auto cook = [&] {
        return Process({BuiltProgram("greenward-cook"), folder + "/content", folder + "/cooked"}, "log")
            .Wait();
    };
    // False when there is no cooked file, and otherwise whether it was made from the source as it
    // reads now. The source itself must exist, as its text is taken unchecked.
    const auto fits = [](const std::string& file) {
        const std::optional<std::string> cooked = Storage::Read("cooked/" + file + ".cooked");
        return cooked && CookedContent::MadeFrom(*cooked, *Storage::Read("content/" + file));
    };

    // One broken file does not fail the run: it is reported and gets no cooked file, while the
    // others are cooked.
    ASSERT_EQ(cook(), EXIT_SUCCESS);
    EXPECT_THAT(*Storage::Read("log"), testing::HasSubstr("scenes/Bad.yaml:2: broken YAML"));
    EXPECT_TRUE(fits("scenes/Yard.yaml"));
    EXPECT_TRUE(fits("models/crates.set.yaml"));
    EXPECT_FALSE(Storage::Read("cooked/scenes/Bad.yaml.cooked"));
    EXPECT_FALSE(Storage::Read("cooked/scenes/Gone.yaml.cooked"));

    const fs::path yard = folder + "/cooked/scenes/Yard.yaml.cooked";
    const fs::file_time_type yardMade = fs::last_write_time(yard);
    // Between the runs one source changes, the broken one is mended by its closing brace, and Yard
    // stays as it was.
    Storage::Write("content/models/crates.set.yaml", "crate: {parts: [], scale: 2}");
    Storage::Write("content/scenes/Bad.yaml", "name: Root\nchildren: [{name: A}]");
    ASSERT_EQ(cook(), EXIT_SUCCESS);
    // An unchanged write time shows that the second run left this file alone.
    EXPECT_EQ(fs::last_write_time(yard), yardMade);
    EXPECT_TRUE(fits("models/crates.set.yaml"));
    EXPECT_TRUE(fits("scenes/Bad.yaml"));
}

}  // namespace
