#include "engine/platform/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TEMPORARY = ".tmp";

std::string storageFolder;

std::string PathOf(std::string_view file) {
    if (file.starts_with('/')) file.remove_prefix(1);
    return fmt::format("{}/{}", Storage::Folder(), file);
}

bool WriteToDisk(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

/// A rename is only lasting once the folder that holds the name is flushed.
bool SyncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

bool Failed(const std::string& path) {
    Log::Error("cannot write {}: {}", path, std::strerror(errno));
    return false;
}

/// The first choice of a name is `stem` and `suffix`; the later ones have a number from 2 between them.
std::string NameToTry(std::string_view stem, int choice, std::string_view suffix) {
    return choice == 1 ? fmt::format("{}{}", stem, suffix) : fmt::format("{}.{}{}", stem, choice, suffix);
}

std::string FreeName(std::string_view stem, std::string_view suffix,
                     const std::function<bool(const std::string&)>& taken) {
    int choice = 1;
    while (taken(NameToTry(stem, choice, suffix))) ++choice;
    return NameToTry(stem, choice, suffix);
}

/// Where a write goes before it is renamed over the file. Whatever else holds the usual name, such as a
/// folder, is not the game's to remove, and must not stop the file from being saved.
std::string TemporaryFor(const std::string& path) {
    return FreeName(path, TEMPORARY, [](const std::string& name) {
        std::error_code ignored;
        const fs::file_status status = fs::symlink_status(name, ignored);
        return fs::exists(status) && !fs::is_regular_file(status);
    });
}

}  // namespace

std::string Storage::DefaultFolder() {
    char* path = SDL_GetPrefPath("", "greenward");
    const std::string folder = path ? path : "./";
    SDL_free(path);
    return fs::path(folder).parent_path().string();
}

void Storage::SetFolder(std::string folder) {
    storageFolder = std::move(folder);
}

const std::string& Storage::Folder() {
    if (storageFolder.empty()) storageFolder = DefaultFolder();
    return storageFolder;
}

bool Storage::Exists(std::string_view file) {
    std::error_code ignored;
    return fs::exists(PathOf(file), ignored);
}

std::optional<std::string> Storage::Read(std::string_view file) {
    return ReadWholeFile(PathOf(file));
}

std::string Storage::WhyUnreadable(std::string_view file) {
    const std::string path = PathOf(file);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return "there is no such file";
    if (fs::is_directory(status)) return "it is a folder";
    if (!fs::is_regular_file(status)) return "it is not a plain file";
    std::FILE* opened = std::fopen(path.c_str(), "rb");
    if (!opened) return std::strerror(errno);
    std::fclose(opened);
    return "it could not be read to the end";
}

std::optional<std::string> Storage::Read(std::string_view file, size_t limit) {
    return ReadFileStart(PathOf(file), limit);
}

bool Storage::Write(std::string_view file, std::string_view bytes) {
    const std::string path = PathOf(file);
    const std::string temporary = TemporaryFor(path);
    const std::string folder = fs::path(path).parent_path().string();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!WriteToDisk(temporary, bytes)) {
        Failed(temporary);
        // Only what this write made.
        if (IsFile(temporary)) fs::remove(temporary, ignored);
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Failed(path);
        fs::remove(temporary, ignored);
        return false;
    }
    // The new file is in place; a folder that cannot be flushed only leaves it less certain to last.
    if (!SyncFolder(folder)) Log::Warning("cannot flush the folder {}: {}", folder, std::strerror(errno));
    return true;
}

void Storage::Delete(std::string_view file) {
    std::error_code ignored;
    fs::remove(PathOf(file), ignored);
}

std::optional<std::string> Storage::KeepAside(std::string_view file, std::string_view suffix) {
    const std::string name = FreeName(file, suffix, [](const std::string& taken) {
        std::error_code ignored;
        return fs::exists(fs::symlink_status(PathOf(taken), ignored));
    });
    if (std::rename(PathOf(file).c_str(), PathOf(name).c_str()) != 0) {
        Log::Error("cannot keep {} aside as {}: {}", PathOf(file), PathOf(name), std::strerror(errno));
        return std::nullopt;
    }
    SyncFolder(fs::path(PathOf(name)).parent_path().string());
    return name;
}

void Storage::RemoveLeftoversOf(std::string_view file) {
    const std::string path = PathOf(file);
    // In the order that a write tries the names: one that is free was never needed, nor any after it.
    for (int choice = 1;; ++choice) {
        const std::string name = NameToTry(path, choice, TEMPORARY);
        std::error_code error;
        const fs::file_status status = fs::symlink_status(name, error);
        if (!fs::exists(status)) return;
        if (!fs::is_regular_file(status)) continue;
        Log::Info("removing {}, left by a write that was cut short", name);
        fs::remove(name, error);
    }
}

Storage::Throwaway::Throwaway() : folder((fs::temp_directory_path() / "greenward-XXXXXX").string()) {
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
    SetFolder(folder);
}

Storage::Throwaway::~Throwaway() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
