// The build step that cooks every content file into the parsed tree's binary form, so the game need not parse
// YAML while it plays. A file is cooked again when its YAML has changed or this program is newer than its
// cooked form; one that does not parse is left to the game, which reports it as ever.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/resources/content_cooked.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Half-written files are never seen: the game may be reading the folder meanwhile.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    fs::path part = path;
    part += ".part";
    std::ofstream(part, std::ios::binary) << bytes;
    fs::rename(part, path);
}

bool UpToDate(const fs::path& cooked, const std::string& yaml, fs::file_time_type cooker) {
    std::error_code missing;
    const fs::file_time_type made = fs::last_write_time(cooked, missing);
    return !missing && made >= cooker && CookedContent::MadeFrom(Bytes(cooked), yaml);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} CONTENT_FOLDER COOKED_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path content = argv[1], folder = argv[2];
    const fs::file_time_type cooker = fs::last_write_time("/proc/self/exe");
    fs::create_directories(folder);
    int made = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        const std::string file = entry.path().lexically_relative(content).generic_string();
        const fs::path cooked = folder / CookedContent::PathOf(file);
        const std::string yaml = Bytes(entry.path());
        if (UpToDate(cooked, yaml, cooker)) continue;
        try {
            Write(cooked, CookedContent::Cook(yaml, file));
            ++made;
        } catch (const std::exception& error) {
            fs::remove(cooked);
            fmt::print("not cooked, the game will parse it: {}\n", error.what());
        }
    }
    // What stood for a file that is gone, and what an interrupted run left.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        const bool orphan =
            path.extension() == ".cooked" &&
            !fs::is_regular_file(content / path.lexically_relative(folder).replace_extension());
        if (orphan || path.extension() == ".part") leftovers.push_back(path);
    }
    for (const fs::path& path : leftovers) fs::remove(path);
    if (made) fmt::print("content files cooked: {}\n", made);
}
