// The build step that turns the content's recipes, tunes and lines into audio files.
// Beside each file lies the fingerprint of its recipe, so only what has changed is made again.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "audio/synthesis.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/resources/content.h"

namespace fs = std::filesystem;

namespace {

const std::string AUDIO = ".ogg";
const std::string FINGERPRINT = ".made";

/// Returns what went wrong, or nothing.
std::string Make(const Recipe& recipe, const std::string& folder) {
    // The path has no extension, so the clip and its fingerprint share this stem.
    const std::string stem = folder + "/" + recipe.path;
    try {
        fs::create_directories(fs::path(stem).parent_path());
        // The old fingerprint goes first and the new one is written only after the clip is done. A
        // run that breaks off in between leaves a clip without a fingerprint, which the next run
        // makes again.
        fs::remove(stem + FINGERPRINT);
        Synthesise(recipe, stem + AUDIO);
        std::ofstream(stem + FINGERPRINT) << recipe.Fingerprint();
        return "";
    } catch (const std::exception& error) {
        // The error is returned as text, because an exception that leaves a thread's function ends
        // the whole program.
        return fmt::format("{}: {}", recipe.origin, error.what());
    }
}

void MakeAll(const std::vector<Recipe>& recipes, const std::string& folder) {
    std::vector<std::string> problems(recipes.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to one worker, which writes only its own element of
        // `problems`, so no lock is needed. A worker stops when the indices run out.
        for (size_t i = next++; i < recipes.size(); i = next++) problems[i] = Make(recipes[i], folder);
    };
    // hardware_concurrency may return 0 when it cannot tell, and then one worker does it all.
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    for (const std::string& problem : problems) {
        if (!problem.empty()) Log::Error("{}", problem);
    }
}

void Update(const std::string& folder) {
    std::vector<Recipe> recipes = ReadRecipes();
    std::set<std::string> wanted;
    for (const Recipe& recipe : recipes) {
        if (!wanted.insert(recipe.path).second)
            Log::Error("{}: {} is made twice", recipe.origin, recipe.path);
    }
    // Clips and fingerprints that no recipe claims any more are deleted: "Music/old.ogg" is looked
    // up as "Music/old". The output folder must therefore hold nothing else.
    for (const std::string& file : FilesIn(folder, Descend::Yes)) {
        if (!wanted.contains(fs::path(file).replace_extension())) fs::remove(folder + "/" + file);
    }
    std::erase_if(recipes, [&](const Recipe& recipe) {
        const std::string stem = folder + "/" + recipe.path;
        // A missing fingerprint equals no recipe's, so that clip stays in the list.
        return IsFile(stem + AUDIO) && ReadWholeFile(stem + FINGERPRINT) == recipe.Fingerprint();
    });
    if (!recipes.empty()) Log::Info("making {} sounds, tunes and voiced lines", recipes.size());
    MakeAll(recipes, folder);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        Log::Error("usage: greenward-audio CONTENT_FOLDER OUTPUT_FOLDER");
        return EXIT_FAILURE;
    }
    try {
        Content::SetRoots({argv[1]});
        Update(argv[2]);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // A clip that fails does not stop the others, but its logged error still fails the build step.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
