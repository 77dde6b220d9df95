/*
 * Reads whole files or their beginnings through SDL, and lists folders through the standard
 * library. Both readers ask IsFile first, so a folder or a device gives nothing instead of being
 * opened.
 */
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

std::optional<std::string> ReadFileStart(const std::string& path, size_t limit) {
    SDL_RWops* file = IsFile(path) ? SDL_RWFromFile(path.c_str(), "rb") : nullptr;
    if (!file) return std::nullopt;
    const Sint64 size = SDL_RWsize(file);
    // A negative size means SDL cannot tell it, so room is made for the full limit. A file of 10
    // bytes with a limit of 4 gets 4.
    std::string bytes(size < 0 ? limit : std::min(static_cast<size_t>(size), limit), '\0');
    size_t count = 0;
    while (count < bytes.size()) {
        const size_t read = SDL_RWread(file, bytes.data() + count, 1, bytes.size() - count);
        if (read == 0) break;
        count += read;
    }
    SDL_RWclose(file);
    // Cuts off the zeros that a short read left unfilled.
    bytes.resize(count);
    return bytes;
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<std::string> FilesIn(const std::string& folder, Descend descend) {
    std::vector<std::string> files;
    std::error_code missing;
    // A missing folder sets the error code and yields the end iterator, so the loop never runs.
    for (fs::recursive_directory_iterator entry(folder, missing), end; entry != end; ++entry) {
        if (descend == Descend::No) entry.disable_recursion_pending();
        if (entry->is_regular_file())
            files.push_back(entry->path().lexically_relative(folder).generic_string());
    }
    std::ranges::sort(files);
    return files;
}
