/*
 * Offers each registered lab command as a subcommand, sets up storage and content, and runs the
 * chosen one. SubcommandOptions binds a command's own variables to the parser, so parsing fills
 * them in before Run. Success is judged by the log's error count alone, which is why a caught
 * exception is logged.
 */
#include <CLI/CLI.hpp>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/folders.h"
#include "engine/platform/storage.h"
#include "engine/resources/content_table.h"
#include "engine/scene/world.h"
#include "lab/lab.h"

namespace {

class SubcommandOptions : public LabOptions {
public:
    explicit SubcommandOptions(CLI::App& app) : app(app) {}

    void Add(const std::string& name, std::string& value, const std::string& help) override {
        AddSingle(name, value, help);
    }
    void Add(const std::string& name, int& value, const std::string& help) override {
        AddSingle(name, value, help);
    }
    void Add(const std::string& name, float& value, const std::string& help) override {
        AddSingle(name, value, help);
    }
    void Add(const std::string& name, std::vector<std::string>& value, const std::string& help) override {
        app.add_option(name, value, help);
    }
    void Add(const std::string& name, bool& value, const std::string& help) override {
        app.add_flag(name, value, help);
    }

private:
    template <class T>
    void AddSingle(const std::string& name, T& value, const std::string& help) {
        app.add_option(name, value, help)->required(!name.starts_with('-'));
    }

    CLI::App& app;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The developers' instrument for Greenward. It fails on any problem or logged error.");
    std::string contentFolder;
    std::string dataFolder;
    bool verbose = false;
    app.add_option("--content", contentFolder, "The content folder")->option_text("DIR");
    app.add_option("--data-dir", dataFolder, "Where saves and options are kept (default: a throwaway folder)")
        ->option_text("DIR");
    app.add_flag("--verbose", verbose, "Shows the whole log");
    // Exactly one subcommand is required, so front() below has an element. Fallthrough lets the
    // general options follow the subcommand's name; subcommands inherit it when added, so it must
    // be set before the loop.
    app.require_subcommand(1)->fallthrough();
    for (const auto& [name, entry] : LabCommand::All()) {
        // This adapter lasts for one turn of the loop, but the parser keeps references only to
        // variables of the command, which lives on in its registration.
        SubcommandOptions options(*app.add_subcommand(name, entry.help));
        entry.command->Declare(options);
    }
    CLI11_PARSE(app, argc, argv);

    Log::SetThreshold(verbose ? LogLevel::Debug : LogLevel::Warning);
    // Declared outside the try block so that it outlasts the command and the world's reset.
    std::optional<Storage::Throwaway> throwaway;
    try {
        Storage::SetFolder(dataFolder);
        if (dataFolder.empty()) throwaway.emplace();
        MountContent(contentFolder);
        ContentTable::LoadAll();
        Random::Seed(1);
        LabCommand::All().at(app.get_subcommands().front()->get_name()).command->Run();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // Resetting before the count is read lets errors logged during the teardown affect the exit
    // status too.
    World::Reset();
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
