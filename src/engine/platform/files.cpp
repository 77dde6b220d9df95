#include "engine/platform/files.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const std::string& path) {
    size_t size = 0;
    void* data = IsFile(path) ? SDL_LoadFile(path.c_str(), &size) : nullptr;
    if (!data) return std::nullopt;
    std::string bytes(static_cast<const char*>(data), size);
    SDL_free(data);
    return bytes;
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<std::string> FilesIn(const std::string& folder, Descend descend) {
    std::vector<std::string> files;
    std::error_code missing;
    for (fs::recursive_directory_iterator entry(folder, missing), end; entry != end; ++entry) {
        if (descend == Descend::No) entry.disable_recursion_pending();
        if (entry->is_regular_file())
            files.push_back(entry->path().lexically_relative(folder).generic_string());
    }
    std::ranges::sort(files);
    return files;
}
