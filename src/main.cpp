/*
 * Reads the command line, prepares storage and content, opens the window and runs the game loop on
 * the chosen scene. Exceptions after parsing are logged and end the program with a failure code.
 */
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/platform/folders.h"
#include "engine/platform/game_loop.h"
#include "engine/platform/storage.h"
#include "engine/platform/window.h"
#include "engine/resources/content_table.h"
#include "engine/scene/world.h"

int main(int argc, char** argv) {
    CLI::App app("Greenward, a side-scrolling action role-playing game for one or two players.");
    Window::Options windowOptions{.title = "Greenward"};
    std::string dataFolder;
    std::string contentFolder;
    std::string scene = "LangSelect";
    app.add_flag("--fullscreen", windowOptions.fullscreen, "Start in full screen; F11 switches");
    // An empty name would quietly stand for the usual folder, which the player meant to keep out of it.
    const CLI::Validator namesAFolder(
        [](const std::string& folder) { return folder.empty() ? "an empty name is no folder" : ""; }, "DIR");
    // CLI11 takes an empty string from a validator as consent, so the message is what refuses an
    // empty name.
    app.add_option("--data-dir", dataFolder, "Where saves and options are kept (default: your data folder)")
        ->check(namesAFolder)
        ->option_text("DIR");
    app.add_option("--content", contentFolder, "The content folder")->option_text("DIR");
    app.add_option("--scene", scene, "Start in this scene, with the developers' test profile")
        ->option_text("NAME");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Log what the developers trace, too");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help. Its exit prints the text and returns 0 for that, which
        // counts as success here.
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    if (verbose) Log::SetThreshold(LogLevel::Debug);
    try {
        Storage::SetFolder(dataFolder);
        MountContent(contentFolder);
        ContentTable::LoadAll();
        // Checked once the content is loaded but before the window exists, so a mistyped name ends
        // in a message without a window flashing up.
        if (!World::SceneExists(scene)) throw std::runtime_error("there is no scene called " + scene);
        Window window(windowOptions);
        World::LoadScene(scene);
        RunGameLoop(window);
        // The scene is cleared while the window still lives; the window closes when this block is
        // left.
        World::Reset();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
