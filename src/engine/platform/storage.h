#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The folder that keeps saves and options. File names are relative to it; a leading "/" is allowed.
namespace Storage {

/// The user's data folder for this game.
std::string DefaultFolder();
void SetFolder(std::string folder);
const std::string& Folder();

bool Exists(std::string_view file);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(std::string_view file);
/// No more than the first `limit` bytes, for a file that may be of any size.
std::optional<std::string> Read(std::string_view file, size_t limit);
/// After a failed read, why the file could not be read, for a message.
std::string WhyUnreadable(std::string_view file);
/// Writes "<file>.tmp", flushes it and renames it over the file, making folders as needed, then flushes the
/// folder so that the new name outlasts a power cut. On failure the old file stays, an error naming the file
/// that failed is logged and the result is false.
bool Write(std::string_view file, std::string_view bytes);
void Delete(std::string_view file);
/// Renames the file to itself and `suffix`, or, when that is taken, to itself, a number and `suffix`, so that
/// nothing kept earlier is replaced. Gives the new name; nothing, with an error logged, when it failed.
std::optional<std::string> KeepAside(std::string_view file, std::string_view suffix);
/// Deletes what writes of this file that a crash or a kill cut short have left beside it: only the names that
/// `Write` gives its temporary files, and only plain files. Never fails.
void RemoveLeftoversOf(std::string_view file);

/// Makes an empty folder the storage folder, and deletes it again.
class Throwaway {
public:
    Throwaway();
    Throwaway(const Throwaway&) = delete;
    ~Throwaway();

private:
    std::string folder;
};

}  // namespace Storage
