#include "engine/platform/storage.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace fs = std::filesystem;

namespace {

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

std::optional<std::string> Storage::Read(std::string_view file, size_t limit) {
    return ReadFileStart(PathOf(file), limit);
}

bool Storage::Write(std::string_view file, std::string_view bytes) {
    const std::string path = PathOf(file);
    const std::string temporary = path + ".tmp";
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    if (WriteToDisk(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    Log::Error("cannot write {}: {}", path, std::strerror(errno));
    fs::remove(temporary, ignored);
    return false;
}

void Storage::Delete(std::string_view file) {
    std::error_code ignored;
    fs::remove(PathOf(file), ignored);
}

Storage::Throwaway::Throwaway() : folder((fs::temp_directory_path() / "greenward-XXXXXX").string()) {
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
    SetFolder(folder);
}

Storage::Throwaway::~Throwaway() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
